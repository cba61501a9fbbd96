#pragma once
// What the picture decoders produce: straight RGBA8888, rows top first.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct DecodedPixels {
    int width = 0;
    int height = 0;
    bool hadAlpha = false;
    std::vector<uint8_t> rgba;
    std::string error;  ///< why decoding failed
};

}  // namespace engine
