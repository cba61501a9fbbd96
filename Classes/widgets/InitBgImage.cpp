/*
 * Decodes large pictures straight into textures that bypass the cache, or preloads a picture into
 * the cache.
 */
#include "widgets/InitBgImage.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

InitBgImage* InitBgImage::getInstance() {
    static InitBgImage instance;
    return &instance;
}

engine::Texture* InitBgImage::crateBgTexNoCache(const std::string& path) {
    engine::Image* image = engine::Image::loadFile(path);
    if (!image) {
        engine::log("InitBgImage: cannot decode %s", path.c_str());
        return nullptr;
    }
    return engine::Texture::fromImage(image, engine::PixelFormat::RGB565);
}

void InitBgImage::addBgImage(const std::string& path) {
    // The returned texture is ignored: the call is made only for its effect on the cache.
    engine::TextureCache::getInstance().get(path);
}
