#pragma once
// What the picture decoders produce: straight RGBA8888, rows top first.

#include <cstdint>
#include <string>

#include "engine/render/PicturePages.h"

namespace engine {

struct DecodedPixels {
    /// In: a larger side is refused from the header, before any pixel is decoded (0: no extra limit).
    int maxSide = 0;
    /// True when the header's size is within the image limits and maxSide.
    bool sizeAllowed(int64_t w, int64_t h) const;
    int width = 0;
    int height = 0;
    bool hadAlpha = false;
    PictureBytes rgba;
    std::string error;  ///< why decoding failed
};

}  // namespace engine
