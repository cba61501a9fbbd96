#pragma once
// A menu item made of pictures (through the texture cache): normal, and
// optionally selected and disabled.

#include <string>

#include "engine/render/MenuItemSprite.h"

namespace engine {

class MenuItemPicture : public MenuItemSprite {
  public:
    /// Null (logged) when the normal picture cannot be loaded; a selected or
    /// disabled picture that cannot be loaded is left out (logged).
    static MenuItemPicture* create(const std::string& normal, const std::string& selected = "",
                                   const std::string& disabled = "");
};

}  // namespace engine
