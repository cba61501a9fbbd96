/*
 * Gives pixels an id that is never 0 and a texture object around them, which either owns its pixel
 * buffer or refers to the colour plane of a render target.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"

namespace engine {

Texture::Texture() {
    static unsigned next = 0;
    id_ = ++next;
    if (id_ == 0) id_ = ++next;  // after wrapping, still never 0
}

Texture* Texture::fromImage(const Image* image, PixelFormat format) {
    Texture* t = nullptr;
    if (image) t = fromPixels(PixelBuffer::fromImage(*image, format));
    if (!t) warn("Texture: fromImage failed: %s", image ? "no memory" : "no image");
    return t;
}

Texture* Texture::fromPixels(PixelBuffer pixels) {
    return createObject<Texture>([&](Texture* t) {
        t->own_ = std::move(pixels);
        // An empty buffer makes creation fail, which fromImage then logs.
        return !t->own_.empty();
    });
}

Texture* Texture::ofTarget(const RenderTarget& target) {
    return createObject<Texture>([&](Texture* t) {
        // Only addresses are stored, so the target has to outlive every use of this texture.
        t->live_ = &target.colorPlane();
        t->target_ = &target;
        return true;
    });
}

}  // namespace engine
