/*
 * Supplies picture cells for an item strip from a list of paths. The number of cells and their
 * pictures come from the normal list alone; the selected list and the icon name are only stored
 * for their getters. PictureCells does the measuring and building.
 */
#include "widgets/DecorAdapter.h"

#include "widgets/PictureCells.h"

DecorAdapter::DecorAdapter(const std::vector<std::string>& normal, const std::vector<std::string>& selected)
    : DecorAdapter(normal, selected, "") {}

DecorAdapter::DecorAdapter(const std::vector<std::string>& normal, const std::vector<std::string>& selected,
                           const std::string& iconName)
    : m_iconName(iconName), m_normalImages(normal) {
    if (!selected.empty()) m_selectedImages = selected;
}

void DecorAdapter::setNewItem(const std::vector<std::string>& normal,
                              const std::vector<std::string>& selected) {
    m_normalImages = normal;
    if (!selected.empty()) m_selectedImages = selected;
}

float DecorAdapter::getItemWidth() {
    // Measured from one fixed picture, so the width does not depend on which pictures are listed.
    return PictureCells::sizeOf(kCellSizePicture).width;
}

float DecorAdapter::getItemHeight() {
    return PictureCells::sizeOf(kCellSizePicture).height;
}

engine::MenuItem* DecorAdapter::getView(int index, engine::MenuItem* reusable, engine::Node*) {
    if (reusable) return reusable;
    return PictureCells::cell(PictureCells::pathAt(m_normalImages, index), "");
}
