/*
 * Builds each list item as a draggable sprite instead of a plain picture.
 */
#include "widgets/DragBtnAdapter.h"

#include "widgets/MyMoveSprite.h"

DragBtnAdapter* DragBtnAdapter::create(const std::vector<std::string>& paths) {
    return makeWithPaths<DragBtnAdapter>(paths);
}

EventSprite* DragBtnAdapter::getItem(int i) {
    // at() throws for an index outside filePath.
    MyMoveSpace::MoveSprite* item = MyMoveSpace::MoveSprite::create(filePath.at(size_t(i)));
    if (!item) return nullptr;
    item->setMoveType(MyMoveSpace::kMoveDropInRect);
    // rects may be shorter than the path list; items beyond its end get no rectangle here.
    if (size_t(i) < rects.size()) item->setRect(rects[size_t(i)]);
    return item;
}
