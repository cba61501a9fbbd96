/*
 * Collects stateless helpers for pictures, number lists and node geometry. The picture functions
 * pass a null result along instead of failing, except the tinting one, which falls back to an
 * empty sprite. The text parsers all rest on split, so they share its rule that empty pieces
 * vanish, and the geometry helpers work through the node's own transform.
 */
#include "widgets/VelaHelper.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/MenuItemSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "widgets/VLImageColorSpace.h"

using engine::Vec2;

engine::Texture* VelaHelper::textureWithNoCache(const std::string& path) {
    const std::string full = engine::FileUtils::getInstance().fullPathForFilename(path);
    if (full.empty()) {
        engine::log("VelaHelper: no such picture: %s", path.c_str());
        return nullptr;
    }
    engine::Image* image = engine::Image::loadFile(full);
    return image ? engine::Texture::fromImage(image) : nullptr;
}

engine::Sprite* VelaHelper::spriteCreateWithNoCache(const std::string& path) {
    engine::Texture* texture = textureWithNoCache(path);
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

engine::Sprite* VelaHelper::createByhsv(engine::Image* image, int h, int s, int v) {
    // With h, s and v all 0 the source image itself comes back here, and its texture is made from
    // the unchanged pixels.
    engine::Image* tinted = VLImageColorSpace::imageWithHSB(image, h, s, v);
    engine::Texture* texture = tinted ? engine::Texture::fromImage(tinted) : nullptr;
    if (!texture) {
        engine::log("VelaHelper: createByhsv has no picture to show (%d, %d, %d)", h, s, v);
        return engine::Sprite::create();
    }
    return engine::Sprite::createWithTexture(texture);
}

// Jumps from the start of one piece to the delimiter after it, then over the whole run of
// delimiters. Text ",,12,;7" with delimiters ",;" gives "12" and "7"; empty text, or text of
// delimiters alone, gives no pieces.
std::vector<std::string> VelaHelper::split(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> pieces;
    size_t start = text.find_first_not_of(delimiters);
    while (start != std::string::npos) {
        const size_t end = text.find_first_of(delimiters, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? end : text.find_first_not_of(delimiters, end);
    }
    return pieces;
}

namespace {

// Catalogue numbers, read in the C locale; one that does not fit is logged
// and read as 0.
float readFloat(const std::string& piece) {
    double v = 0;
    engine::parseRealPrefix(piece, v);
    // Checked while still a double, because converting a value beyond the range of float is
    // undefined behaviour.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
        engine::log("VelaHelper: number out of range, read as 0: %s", piece.c_str());
        return 0;
    }
    return static_cast<float>(v);
}

int readInt(const std::string& piece) {
    std::int64_t v = 0;
    engine::parseIntegerPrefix(piece, v);
    // The 64-bit value is compared before it is narrowed, so 3000000000 reads as 0 instead of
    // wrapping to a negative number.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        engine::log("VelaHelper: number out of range, read as 0: %s", piece.c_str());
        return 0;
    }
    return static_cast<int>(v);
}

}  // namespace

Vec2 VelaHelper::stringToPoint(const std::string& text, const std::string& delimiters) {
    const std::vector<std::string> pieces = split(text, delimiters);
    // Text "7" gives (7, 0), and pieces after the second are ignored.
    auto number = [&](size_t i) { return i < pieces.size() ? readFloat(pieces[i]) : 0.f; };
    return Vec2(number(0), number(1));
}

std::vector<Vec2> VelaHelper::stringToPoints(const std::string& text) {
    std::vector<Vec2> points;
    // Text "10,20;;30" gives two points, (10, 20) and (30, 0).
    for (const std::string& piece : split(text, ";")) points.push_back(stringToPoint(piece, ","));
    return points;
}

std::vector<int> VelaHelper::stringToInt(const std::string& text, const std::string& delimiters) {
    std::vector<int> numbers;
    // Each piece yields exactly one number, even when it is out of range, but an empty piece
    // yields none: "1,,3" gives two numbers, so later ones move up a place.
    for (const std::string& piece : split(text, delimiters)) numbers.push_back(readInt(piece));
    return numbers;
}

// Takes all four corners through the node's transform, because after a rotation any of them can be
// the outermost. The box of a 100 x 100 node turned by 45 degrees is about 141 on each side, so
// isPointInNode also accepts points beside the slanted edges.
engine::Rect VelaHelper::worldRect(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const Vec2 corners[4] = {node->convertToWorldSpace({0, 0}), node->convertToWorldSpace({size.width, 0}),
                             node->convertToWorldSpace({0, size.height}),
                             node->convertToWorldSpace({size.width, size.height})};
    // Growing from the first corner, not from a rectangle at the origin, keeps the world origin
    // from being drawn into the box.
    engine::Rect box(corners[0], engine::Size());
    for (const Vec2& c : corners) box = box.unionWithRect(engine::Rect(c, engine::Size()));
    return box;
}

bool VelaHelper::isPointInNode(const Vec2& worldPoint, const engine::Node* node) {
    return worldRect(node).containsPoint(worldPoint);
}

Vec2 VelaHelper::localCenter(const engine::Node* node) {
    return Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2);
}

engine::Node* VelaHelper::addNode(engine::Node* parent, engine::Node* node, int z, int tag) {
    // With either one null nothing is attached, and the caller gets its node back as it was; the
    // addSprite functions rely on this when a picture fails to load.
    if (parent && node) parent->addChild(node, z, tag);
    return node;
}

engine::Sprite* VelaHelper::addSprite(engine::Node* parent, const std::string& path, int z, int tag,
                                      bool noCache) {
    engine::Sprite* sprite = noCache ? spriteCreateWithNoCache(path) : engine::Sprite::create(path);
    addNode(parent, sprite, z, tag);
    return sprite;
}

engine::Sprite* VelaHelper::addSprite(engine::Node* parent, engine::SpriteFrame* frame, int z, int tag) {
    engine::Sprite* sprite = frame ? engine::Sprite::createWithFrame(frame) : nullptr;
    addNode(parent, sprite, z, tag);
    return sprite;
}

engine::MenuItemSprite* VelaHelper::menuItemWithGrey(const std::string& path) {
    engine::Sprite* normal = engine::Sprite::create(path);
    // Two sprites are needed because the grey tint belongs to a sprite, and each state shows its
    // own.
    engine::Sprite* pressed = engine::Sprite::create(path);
    if (!normal || !pressed) return nullptr;
    pressed->setColor(engine::Color3::GRAY);
    return engine::MenuItemSprite::create(normal, pressed);
}

Vec2 VelaHelper::localPointFromCentre(const Vec2& worldPoint, const engine::Node* node) {
    // For a 100 x 40 node, a touch at (70, 10) of its space gives (20, -10).
    return node->convertToNodeSpace(worldPoint) - localCenter(node);
}
