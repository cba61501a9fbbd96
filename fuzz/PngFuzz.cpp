// libFuzzer entry for the picture decoder fed PNG data: what decodes must
// write out as PNG and decode back to the same pixels.

#include <cstring>
#include <vector>

#include "PictureFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzPicture(data, size, [](const engine::Image& image) {
        const std::vector<std::uint8_t> png = image.encodePng(true);
        engine::Image* again = engine::Image::loadData(png.data(), png.size());
        if (!again || again->width() != image.width() || again->height() != image.height() ||
            std::memcmp(again->data(), image.data(), image.dataLen()) != 0)
            std::abort();
    });
}
