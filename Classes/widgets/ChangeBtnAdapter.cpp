/*
 * Routes the base's item callback into chaneBtnClick, which moves the selection and its pictures
 * and then tells the screen's own callback. selectedIndex is the one piece of selection state,
 * with -1 for none.
 */
#include "widgets/ChangeBtnAdapter.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "widgets/EventSprite.h"
#include "widgets/MyScollView.h"

ChangeBtnAdapter::ChangeBtnAdapter() {
    itemClick = [this](EventSprite* item, int index, MyScollView* list) { chaneBtnClick(item, index, list); };
}

void ChangeBtnAdapter::showPicture(int index, const std::string& path) {
    if (!myScollView || index < 0 || size_t(index) >= myScollView->items.size()) return;
    // This sprite is made just to load the picture; the item takes over its frame and stays the
    // same object.
    engine::Sprite* picture = engine::Sprite::create(path);
    if (!picture) return;
    myScollView->items.at(size_t(index))->setFrame(picture->frame());
}

void ChangeBtnAdapter::chaneBtnClick(EventSprite* item, int index, MyScollView* list) {
    // The old item is restored before the cases part, so both moving and clearing the selection
    // start from normal pictures. With 2 selected, a tap on 4 restores 2, shows 4 as selected and
    // calls clickCall; a second tap on 4 restores it and calls upClickCall.
    if (selectedIndex >= 0 && size_t(selectedIndex) < filePath.size())
        showPicture(selectedIndex, filePath[size_t(selectedIndex)]);
    if (index == selectedIndex) {
        // Cleared before the callback, so getSelectedIndex already returns -1 inside it.
        selectedIndex = -1;
        if (upClickCall) upClickCall(item, index, list);
        return;
    }
    selectedIndex = index;
    if (index >= 0 && size_t(index) < selectedPath.size()) showPicture(index, selectedPath[size_t(index)]);
    if (clickCall) clickCall(item, index, list);
}

void ChangeBtnAdapter::click() {
    if (selectedIndex >= 0 && myScollView && size_t(selectedIndex) < filePath.size())
        showPicture(selectedIndex, filePath[size_t(selectedIndex)]);
    selectedIndex = -1;
}
