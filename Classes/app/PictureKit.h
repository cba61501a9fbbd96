#pragma once
// Picture helpers every screen shares: a picture placed through the screen
// fit, the name of a numbered picture, and a picture shown on an existing
// sprite. A picture that cannot be loaded gives a null node (logged by the
// engine); every helper here skips a null node.

#include <string>

namespace engine {
class Node;
class Sprite;
class Texture;
}  // namespace engine

class PictureKit {
  public:
    /// A sprite of the picture at the layout point (x, y), added to parent at z.
    static engine::Sprite* picture(engine::Node* parent, const std::string& file, float x, float y, int z);
    /// The sprite (null skipped) at the layout point (x, y), added to parent at z.
    static engine::Sprite* place(engine::Node* parent, engine::Sprite* sprite, float x, float y, int z);
    /// Shows the picture when the sprite exists.
    static void show(engine::Sprite* sprite, const std::string& file);
    /// The picture's texture (through the cache) or, when it cannot be loaded,
    /// the engine's StandInPicture (logged): for the pictures a player must
    /// touch to go on, so that a lost one leaves a grey button rather than a
    /// screen with no way on.
    static engine::Texture* textureOrStandIn(const std::string& file);
    /// The text of a printf pattern with one integer.
    static std::string numbered(const char* pattern, int n);
};
