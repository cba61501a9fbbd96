/*
 * Supplies menu cells built from two parallel path lists, normal and pressed, matched by index.
 * One size, taken from entry 0, is reported for all cells.
 */
#include "widgets/MyAdapter.h"

#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "widgets/PictureCells.h"

MyAdapter::MyAdapter(const std::vector<std::string>& normal, const std::vector<std::string>& selected)
    : m_normalImages(normal) {
    if (!selected.empty()) m_selectedImages = selected;
}

float MyAdapter::getItemWidth() {
    return PictureCells::sizeOf(PictureCells::pathAt(m_normalImages, 0)).width;
}

float MyAdapter::getItemHeight() {
    return PictureCells::sizeOf(PictureCells::pathAt(m_normalImages, 0)).height;
}

engine::MenuItem* MyAdapter::getView(int index, engine::MenuItem* reusable, engine::Node*) {
    if (reusable) return reusable;
    engine::MenuItem* item = PictureCells::cell(PictureCells::pathAt(m_normalImages, index),
                                                PictureCells::pathAt(m_selectedImages, index));
    // If the mark's picture cannot be made, the cell is still returned without it, so a lookup by
    // tag may find nothing.
    if (m_haveThings) {
        if (engine::Sprite* mark = engine::Sprite::create(kCheckMark)) {
            const engine::Size& size = item->getContentSize();
            // Offset from the cell's centre, not its corner: a 400 x 300 cell puts the mark at
            // (330, 80).
            mark->setPosition(size.width / 2 + 130, size.height / 2 - 70);
            mark->setVisible(false);
            item->addChild(mark, 1, kCheckMarkTag);
        }
    }
    return item;
}
