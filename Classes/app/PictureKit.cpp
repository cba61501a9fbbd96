#include "app/PictureKit.h"

#include <cstdint>
#include <cstdio>

#include "app/WBVisibleFit.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

using visibleFit::WBVisibleFit;

engine::Sprite* PictureKit::picture(engine::Node* parent, const std::string& file, float x, float y, int z) {
    return place(parent, engine::Sprite::create(file), x, y, z);
}

engine::Sprite* PictureKit::place(engine::Node* parent, engine::Sprite* sprite, float x, float y, int z) {
    if (!sprite) return nullptr;
    WBVisibleFit::setPosition(sprite, x, y);
    if (parent) parent->addChild(sprite, z);
    return sprite;
}

void PictureKit::show(engine::Sprite* sprite, const std::string& file) {
    if (sprite) sprite->setTexture(file);
}

engine::Texture* PictureKit::textureOrStandIn(const std::string& file) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    if (engine::Texture* texture = cache.get(file)) return texture;
    engine::log("PictureKit: \"%s\" cannot be loaded; a stand-in takes its place", file.c_str());
    if (engine::Texture* standIn = cache.find(kStandInKey)) return standIn;
    engine::PictureBytes pixels;
    pixels.reserve(std::size_t(kStandInSide) * kStandInSide * 4);
    for (int y = 0; y < kStandInSide; ++y) {
        for (int x = 0; x < kStandInSide; ++x) {
            const bool rim = x < kStandInRim || y < kStandInRim || x >= kStandInSide - kStandInRim ||
                             y >= kStandInSide - kStandInRim;
            const std::uint8_t grey = rim ? 0x50 : 0xd0;
            pixels.insert(pixels.end(), {grey, grey, grey, 0xff});
        }
    }
    engine::Image* image =
        engine::Image::newWithPixels(kStandInSide, kStandInSide, std::move(pixels), false, true);
    if (!image) return nullptr;
    engine::Texture* standIn = cache.add(image, kStandInKey);
    image->release();
    return standIn;
}

std::string PictureKit::numbered(const char* pattern, int n) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}
