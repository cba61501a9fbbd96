#pragma once
// What the grid adapters share: the size of a picture and a menu item made of
// a normal and an optional pressed picture.

#include <string>
#include <vector>

#include "engine/base/Size.h"

namespace engine {
class MenuItem;
}

namespace PictureCells {

/// The picture's size; zero when it cannot be loaded.
engine::Size sizeOf(const std::string& path);
/// The path at the index, or "" beyond the list.
const std::string& pathAt(const std::vector<std::string>& paths, int index);
/// A new menu item of the normal picture with the pressed picture (none when
/// ""). A normal picture that cannot be loaded gives an item that shows nothing.
engine::MenuItem* cell(const std::string& normal, const std::string& pressed);

}  // namespace PictureCells
