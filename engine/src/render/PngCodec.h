#pragma once
// PNG through libpng, with its errors caught (setjmp) so bad data fails cleanly.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "DecodedPixels.h"

namespace engine {

bool isPngData(const uint8_t* bytes, size_t len);
/// Any colour type and depth to RGBA8888 (16-bit scaled with rounding).
bool decodePng(const uint8_t* bytes, size_t len, DecodedPixels& out);
/// `rows` holds height rows of width·channels bytes (channels 3 or 4).
bool encodePng(const uint8_t* rows, int width, int height, int channels, std::vector<uint8_t>& out);

}  // namespace engine
