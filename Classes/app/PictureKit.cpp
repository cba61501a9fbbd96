/*
 * Builds sprites from picture files and puts them at layout points, with picture creating the
 * sprite and place positioning and attaching it.
 */
#include "app/PictureKit.h"

#include <cstdio>

#include "app/WBVisibleFit.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/StandInPicture.h"
#include "engine/render/TextureCache.h"

using visibleFit::WBVisibleFit;

engine::Sprite* PictureKit::picture(engine::Node* parent, const std::string& file, float x, float y, int z) {
    return place(parent, engine::Sprite::create(file), x, y, z);
}

engine::Sprite* PictureKit::place(engine::Node* parent, engine::Sprite* sprite, float x, float y, int z) {
    if (!sprite) return nullptr;
    WBVisibleFit::setPosition(sprite, x, y);
    // Without a parent the sprite is positioned but not attached, and adding it is left to the
    // caller.
    if (parent) parent->addChild(sprite, z);
    return sprite;
}

void PictureKit::show(engine::Sprite* sprite, const std::string& file) {
    if (sprite) sprite->setTexture(file);
}

engine::Texture* PictureKit::textureOrStandIn(const std::string& file) {
    if (engine::Texture* texture = engine::TextureCache::getInstance().get(file)) return texture;
    engine::log("PictureKit: \"%s\" cannot be loaded; a stand-in takes its place", file.c_str());
    return engine::StandInPicture::texture();
}

std::string PictureKit::numbered(const char* pattern, int n) {
    char text[160];
    // The pattern must hold exactly one int conversion: "egg%02d.png" with 7 gives "egg07.png".
    // Text beyond 159 characters is cut off.
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}
