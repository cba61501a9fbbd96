#pragma once
// The plain picture shown where one a player must touch cannot be loaded: a
// light grey square with a dark rim, so a lost button picture leaves a grey
// button to press rather than nothing.

namespace engine {

class Texture;

class StandInPicture {
  public:
    /// The stand-in's texture, made on first use and kept in the texture
    /// cache under kKey (made again after the cache is emptied). Null only
    /// when there is no memory for it.
    static Texture* texture();

    static constexpr const char* kKey = "stand-in picture";
    static constexpr int kSide = 100;
    static constexpr int kRim = 6;
};

}  // namespace engine
