#pragma once
// Large background textures made outside the texture cache in 16-bit colour.

#include <string>

namespace engine {
class Texture;
}

class InitBgImage {
  public:
    static InitBgImage* getInstance();

    /// A new autoreleased RGB565 texture decoded from the file (no alpha,
    /// half the memory); null (logged) when the file cannot be decoded.
    engine::Texture* crateBgTexNoCache(const std::string& path);
    /// Loads the picture into the texture cache.
    void addBgImage(const std::string& path);
};
