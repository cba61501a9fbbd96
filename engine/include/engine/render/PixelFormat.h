#pragma once
// Pixel layouts of images, textures and render targets.

namespace engine {

enum class PixelFormat {
    RGBA8888,  ///< 4 bytes a pixel, R first
    RGB565,    ///< 2 bytes a pixel (native uint16_t), opaque
};

constexpr int bytesPerPixel(PixelFormat f) {
    return f == PixelFormat::RGB565 ? 2 : 4;
}

}  // namespace engine
