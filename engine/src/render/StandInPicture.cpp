/*
 * Draws a light grey square with a darker rim on first use and keeps it in the texture cache under
 * kKey, so later calls find it there until it is removed.
 */
#include "engine/render/StandInPicture.h"

#include <cstdint>

#include "engine/render/Image.h"
#include "engine/render/PicturePages.h"
#include "engine/render/TextureCache.h"

namespace engine {

Texture* StandInPicture::texture() {
    TextureCache& cache = TextureCache::getInstance();
    if (Texture* standIn = cache.find(kKey)) return standIn;
    PictureBytes pixels;
    pixels.reserve(size_t(kSide) * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool rim = x < kRim || y < kRim || x >= kSide - kRim || y >= kSide - kRim;
            const uint8_t grey = rim ? 0x50 : 0xd0;
            pixels.insert(pixels.end(), {grey, grey, grey, 0xff});
        }
    }
    Image* image = Image::newWithPixels(kSide, kSide, std::move(pixels), false, true);
    if (!image) return nullptr;
    Texture* standIn = cache.add(image, kKey);
    // The image only served to fill the texture, so its reference is dropped whether or not the
    // cache accepted it.
    image->release();
    return standIn;
}

}  // namespace engine
