#pragma once
// Pictures outside the texture cache (plain or tinted) and parsers of numbers
// written as text in the property lists.

#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {
class Image;
class MenuItemSprite;
class Node;
class Sprite;
class SpriteFrame;
class Texture;
}  // namespace engine

class VelaHelper {
  public:
    /// A new autoreleased texture decoded from the resolved file, outside the
    /// texture cache; null (logged) when the file is not found or not decoded.
    static engine::Texture* textureWithNoCache(const std::string& path);
    /// A sprite of such a texture (the sprite owns it); null on failure.
    static engine::Sprite* spriteCreateWithNoCache(const std::string& path);
    /// A sprite of the image tinted by hue h, saturation s and brightness v,
    /// its texture outside the cache. A failed tint gives an empty sprite
    /// (logged). The image stays the caller's.
    static engine::Sprite* createByhsv(engine::Image* image, int h, int s, int v);

    /// The first two pieces between delimiter characters as decimal reals;
    /// runs of delimiters count as one; missing or non-numeric pieces read 0.
    static engine::Vec2 stringToPoint(const std::string& text, const std::string& delimiters);
    /// Points separated by ";", their two numbers by ","; empty pieces skipped.
    static std::vector<engine::Vec2> stringToPoints(const std::string& text);
    /// Every piece between delimiter characters as a decimal integer.
    static std::vector<int> stringToInt(const std::string& text, const std::string& delimiters);

    /// The non-empty pieces of the text between any of the delimiter characters.
    static std::vector<std::string> split(const std::string& text, const std::string& delimiters);

    /// Adds the node to the parent at the z order and tag; the node is returned.
    static engine::Node* addNode(engine::Node* parent, engine::Node* node, int z, int tag);
    /// A sprite of the picture (through the cache, or decoded outside it when
    /// `noCache`) added to the parent; null when the picture cannot be loaded.
    static engine::Sprite* addSprite(engine::Node* parent, const std::string& path, int z, int tag,
                                     bool noCache = false);
    static engine::Sprite* addSprite(engine::Node* parent, engine::SpriteFrame* frame, int z, int tag);
    /// A menu item of the picture whose pressed look is a grey copy of it.
    static engine::MenuItemSprite* menuItemWithGrey(const std::string& path);
    /// The world point in the node's space, measured from its centre.
    static engine::Vec2 localPointFromCentre(const engine::Vec2& worldPoint, const engine::Node* node);

    /// Rectangle from origin and size.
    static engine::Rect rectOf(int x, int y, int width, int height) {
        return engine::Rect(x, y, width, height);
    }
    /// The node's content rectangle in world coordinates (axis-aligned box).
    static engine::Rect worldRect(const engine::Node* node);
    /// The world point lies in the node's world rectangle.
    static bool isPointInNode(const engine::Vec2& worldPoint, const engine::Node* node);
    /// The centre of the node's content, in its own space.
    static engine::Vec2 localCenter(const engine::Node* node);
};
