#pragma once
// JPEG through libjpeg-turbo, with its errors caught (setjmp) so bad data fails
// cleanly.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "DecodedPixels.h"

namespace engine {

bool isJpegData(const uint8_t* bytes, size_t len);
/// Baseline or progressive, grey, YCbCr, CMYK or YCCK, to RGBA8888 with alpha
/// 255; corrupt or truncated data fails.
bool decodeJpeg(const uint8_t* bytes, size_t len, DecodedPixels& out);
/// Baseline, quality 90, 4:2:0, from height rows of width·3 RGB bytes.
bool encodeJpeg(const uint8_t* rgbRows, int width, int height, std::vector<uint8_t>& out);

}  // namespace engine
