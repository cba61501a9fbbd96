/*
 * Measures pictures and builds menu items from paths, turning a missing path or picture into an
 * empty result the caller can still use.
 */
#include "widgets/PictureCells.h"

#include "engine/render/MenuItemPicture.h"
#include "engine/render/Sprite.h"

namespace PictureCells {

engine::Size sizeOf(const std::string& path) {
    engine::Sprite* sprite = path.empty() ? nullptr : engine::Sprite::create(path);
    return sprite ? sprite->getContentSize() : engine::Size::ZERO;
}

// With three paths, index 3 or -1 gives the static empty string, so the returned reference does
// not dangle.
const std::string& pathAt(const std::vector<std::string>& paths, int index) {
    static const std::string none;
    return index >= 0 && size_t(index) < paths.size() ? paths[size_t(index)] : none;
}

engine::MenuItem* cell(const std::string& normal, const std::string& pressed) {
    if (!normal.empty()) {
        if (engine::MenuItemPicture* item = engine::MenuItemPicture::create(normal, pressed)) return item;
    }
    return engine::MenuItemSprite::create(engine::Sprite::create());
}

}  // namespace PictureCells
