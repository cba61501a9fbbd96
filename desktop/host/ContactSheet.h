#pragma once
// Thumbnails of the shots and the contact sheet that lays them out in rows.

#include <vector>

namespace engine {
class Image;
}

namespace desktop {

/// The image scaled down (box average) to at most maxWidth wide, keeping its
/// shape; a copy when it is narrower. The caller owns the one reference.
engine::Image* makeThumbnail(const engine::Image& image, int maxWidth);

/// The images left to right, top to bottom, `columns` to a row, with gaps
/// and a margin of 8 pixels on a dark ground; cells are as large as the
/// largest image; more to a row when the rows would not fit in the tallest
/// image allowed. Null for no images, or when even that is too large. The
/// caller owns the one reference.
engine::Image* makeContactSheet(const std::vector<const engine::Image*>& images, int columns);

}  // namespace desktop
