/*
 * Builds a menu item from a normal picture file and optional selected and disabled ones. Without
 * the normal picture there is no item.
 */
#include "engine/render/MenuItemPicture.h"

#include "engine/render/Sprite.h"

namespace engine {
namespace {
// Null stands for a state without its own picture; initWithNodes accepts that for the selected and
// disabled ones.
Sprite* pictureOrNull(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}
}  // namespace

MenuItemPicture* MenuItemPicture::create(const std::string& normal, const std::string& selected,
                                         const std::string& disabled) {
    Sprite* normalSprite = Sprite::create(normal);
    if (!normalSprite) return nullptr;  // the cache has logged the file
    Sprite* selectedSprite = pictureOrNull(selected);
    Sprite* disabledSprite = pictureOrNull(disabled);
    return createObject<MenuItemPicture>([&](MenuItemPicture* item) {
        return item->initWithNodes(normalSprite, selectedSprite, disabledSprite);
    });
}

}  // namespace engine
