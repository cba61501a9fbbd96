/*
 * Maps resolved file paths to textures and holds one reference to each. A name that resolves to no
 * file serves as its own key, which lets generated pictures live beside loaded ones. A miss in get
 * loads the file, while find only looks. Saving an image drops the entry for its path, so the next
 * get reads the new contents.
 */
#include "engine/render/TextureCache.h"

#include "RenderFiles.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static auto* cache = new TextureCache;
    return *cache;
}

TextureCache::TextureCache() {
    // The captured pointer stays valid because getInstance never destroys the cache.
    Image::addSaveListener([this](const std::string& fullPath) { removeForKey(fullPath); });
}

std::string TextureCache::keyFor(const std::string& name) const {
    std::string full = renderfiles::resolveForRead(name);
    return full.empty() ? name : full;
}

Texture* TextureCache::get(const std::string& name) {
    const std::string full = renderfiles::resolveForRead(name);
    if (full.empty()) {
        warn("TextureCache: get failed: %s", name.c_str());
        return nullptr;
    }
    if (auto it = entries_.find(full); it != entries_.end()) return it->second;
    Image* image = Image::loadFile(full);
    Texture* texture = image ? Texture::fromImage(image) : nullptr;  // failures logged there
    if (!texture) return nullptr;
    // This reference is the cache's own, which the remove functions give back.
    texture->retain();
    entries_[full] = texture;
    return texture;
}

Texture* TextureCache::add(const Image* image, const std::string& key) {
    Texture* texture = Texture::fromImage(image);
    if (!texture) return nullptr;
    texture->retain();
    // A new key starts with a null slot. An older texture is released only once its successor
    // exists, so a failed add leaves the entry as it was.
    Texture*& slot = entries_[keyFor(key)];
    if (slot) slot->release();
    slot = texture;
    return texture;
}

Texture* TextureCache::find(const std::string& name) const {
    auto it = entries_.find(keyFor(name));
    return it == entries_.end() ? nullptr : it->second;
}

void TextureCache::remove(Texture* texture) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->second == texture) {
            it->second->release();
            entries_.erase(it);
            return;
        }
    }
}

void TextureCache::removeForKey(const std::string& name) {
    // An entry may have been stored under the plain name before a file of that name resolved, so
    // both keys are tried. If they are equal, the second lookup finds nothing.
    for (const std::string& key : {keyFor(name), name}) {
        auto it = entries_.find(key);
        if (it == entries_.end()) continue;
        it->second->release();
        entries_.erase(it);
    }
}

void TextureCache::removeUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A count of one means that nobody but the cache holds the texture.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAll() {
    for (auto& [key, texture] : entries_) texture->release();
    entries_.clear();
}

}  // namespace engine
