// libFuzzer entry for the picture decoder fed JPEG data: what decodes must
// write out as JPEG and decode back at the same size.

#include <vector>

#include "PictureFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzPicture(data, size, [](const engine::Image& image) {
        const std::vector<std::uint8_t> jpeg = image.encodeJpeg();
        engine::Image* again = engine::Image::loadData(jpeg.data(), jpeg.size());
        if (!again || again->width() != image.width() || again->height() != image.height()) std::abort();
    });
}
