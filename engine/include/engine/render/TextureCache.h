#pragma once
// The one texture cache: textures keyed by the resolved full path of their
// file (absolute names key as given), so two names of one file share an entry.
// Misses are never remembered: a file that appears later loads. After the
// engine writes a file (Image::save) its entry is dropped, so the next get
// decodes the new content. Main thread only, synchronous.

#include <map>
#include <string>

namespace engine {

class Image;
class Texture;

class TextureCache {
  public:
    static TextureCache& getInstance();

    /// The cached texture, or the file decoded into a new RGBA8888 entry; null
    /// (logged, nothing stored) when the name does not resolve or decode.
    Texture* get(const std::string& name);
    /// Stores a texture made from the image under the key (replacing any).
    Texture* add(const Image* image, const std::string& key);
    /// The cached texture or null; never loads.
    Texture* find(const std::string& name) const;

    /// Drops the cache's reference; holders keep drawing the texture.
    void remove(Texture* texture);
    /// Resolved like get; a full path is also accepted as given. Unknown keys
    /// are ignored.
    void removeForKey(const std::string& name);
    /// Drops every entry nothing but the cache holds.
    void removeUnused();
    void removeAll();
    size_t count() const { return entries_.size(); }

  private:
    TextureCache();
    std::string keyFor(const std::string& name) const;

    std::map<std::string, Texture*> entries_;
};

}  // namespace engine
