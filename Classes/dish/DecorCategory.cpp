/*
 * Maps a category number to its name and asks DecorationReader by that name for icons, picture
 * paths, z order and position. A number of -1 is replaced by the current category, so getIconPath
 * or setCurenCategory has to set one before a caller relies on it. createSprite joins these
 * lookups into one placed sprite.
 */
#include "dish/DecorCategory.h"

#include <algorithm>

#include "app/VNVisibleRect.h"
#include "dish/DecorationReader.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "widgets/InitBgImage.h"
#include "widgets/VelaHelper.h"

// The position of a name is its category number, straw 0 to scenes 5, so reordering changes what a
// stored number means. The vector is built during static initialisation, so static initialisers in
// other source files must not count on it.
const std::vector<std::string> category_name = {Category::category_straw,          Category::category_sticker,
                                                Category::category_fruit,          Category::category_deserts,
                                                Category::category_cup_decoration, Category::category_scenes};

std::string DecorCategory::getCategoryName(int category) const {
    const int at = resolve(category);
    // The number is still -1 here when no category was made current, so the negative test covers
    // that case too.
    if (at < 0 || at >= static_cast<int>(category_name.size())) {
        engine::log("DecorCategory: no category %d", at);
        return {};
    }
    return category_name[at];
}

std::vector<std::string> DecorCategory::getIconPath(int category) {
    m_currentCategory = resolve(category);
    return DecorationReader::getInstance()->getIconPath(getCategoryName(m_currentCategory));
}

std::string DecorCategory::getDecPath(int index, int category) const {
    return DecorationReader::getInstance()->getDecPath(getCategoryName(category), index);
}

std::vector<std::string> DecorCategory::tabIcons(bool selected) {
    const DecorationReader* reader = DecorationReader::getInstance();
    std::vector<std::string> icons;
    for (const std::string& name : category_name)
        icons.push_back(selected ? reader->getCategoryIcon_h(name) : reader->getCategoryIcon(name));
    return icons;
}

engine::Sprite* DecorCategory::createSprite(int index, int category) {
    const std::string name = getCategoryName(category);
    if (name.empty()) return nullptr;
    const std::string path = getDecPath(index, category);
    engine::Sprite* sprite = nullptr;
    if (name == Category::category_scenes) {
        engine::Texture* texture = InitBgImage::getInstance()->crateBgTexNoCache(path);
        sprite = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
        if (sprite) {
            const engine::Size visible = engine::Director::instance().getVisibleSize();
            const engine::Size size = sprite->getContentSize();
            // The larger ratio covers both axes and lets one overflow: a 960 x 640 picture in a
            // visible area of 1136 x 640 is scaled by about 1.18, not 1. A picture with an empty
            // side is left unscaled, which avoids dividing by zero.
            if (size.width > 0 && size.height > 0)
                sprite->setScale(std::max(visible.width / size.width, visible.height / size.height));
        }
    } else {
        sprite = VelaHelper::spriteCreateWithNoCache(path);
    }
    if (!sprite) {
        engine::log("DecorCategory: no picture \"%s\"", path.c_str());
        return nullptr;
    }
    DecorationReader* reader = DecorationReader::getInstance();
    sprite->setLocalZOrder(reader->getZorder(name));
    const engine::Vec2 at = reader->getPosition(name);
    namespaceVN::VNVisibleRect::setPosition(sprite, at.x, at.y);
    sprite->setName(name);
    return sprite;
}
