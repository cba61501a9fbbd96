// Sprites and sprite frames drawn through the renderer into a target.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "RenderFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/PixelMath.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// Opaque primaries come back from the target byte for byte, so the tests can compare pixels for
// equality without a tolerance.
const Color4 kRed{255, 0, 0, 255};
const Color4 kGreen{0, 255, 0, 255};
const Color4 kBlue{0, 0, 255, 255};

// Packs the colours as four RGBA bytes each, first row on top, so px has to hold w · h entries.
// The tests do not release the result; the pool drained in TearDown takes care of it.
Texture* textureOf(const std::vector<Color4>& px, int w, int h) {
    std::vector<uint8_t> bytes;
    for (const Color4& c : px) bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
    return Texture::fromImage(Image::fromRaw(bytes.data(), bytes.size(), w, h));
}

// Each test visits a node into a 10×10 target and reads the pixels back. World y runs up while
// pixel rows run down, so the world cell from y to y + 1 lands in row 9 − y: a sprite at (2, 3)
// with anchor zero shows in row 6.
class SpriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test draws into a target
        // that was not created.
        ASSERT_TRUE(target_.create(10, 10));
        // The sink is shared by the whole process, so lines left by earlier tests would spoil the
        // counts below.
        LogSink::instance().clear();
    }
    void TearDown() override { AutoreleasePool::instance().drain(); }
    void render(Node* node) { Renderer::instance().visitInto(target_, *node); }
    // Counts exact matches over all 100 pixels; each comparison adds 0 or 1, so a colour off by
    // one in a single channel is not counted.
    int count(const Color4& c) const {
        int n = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) n += target_.pixel(x, y) == c;
        return n;
    }
    RenderTarget target_;
};

}  // namespace

TEST_F(SpriteTest, WholePixelSpriteCopiesItsTexelsAroundItsAnchor) {
    // 2×2: red green / blue white, centred on (5, 5): world 4…6, pixel rows 4…5.
    Sprite* s = Sprite::createWithTexture(textureOf({kRed, kGreen, kBlue, Color4::WHITE}, 2, 2));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(s->getContentSize(), Size(2, 2));
    s->setPosition(5, 5);
    render(s);
    EXPECT_EQ(target_.pixel(4, 4), kRed);
    EXPECT_EQ(target_.pixel(5, 4), kGreen);
    EXPECT_EQ(target_.pixel(4, 5), kBlue);
    EXPECT_EQ(target_.pixel(5, 5), Color4::WHITE);
    // 100 − 4 = 96: no texel bled into a neighbouring pixel.
    EXPECT_EQ(count(Color4::TRANSPARENT), 96);
}

TEST_F(SpriteTest, RotationIsClockwiseOnScreen) {
    // A 2×1 red|green sprite turned 90° clockwise: red on top, green below.
    Sprite* s = Sprite::createWithTexture(textureOf({kRed, kGreen}, 2, 1));
    s->setPosition(5, 5);
    s->setRotation(90);
    render(s);
    // Turned about (5, 5), the sprite spans x 4.5 to 5.5, so its edges run through the pixel
    // centres of columns 4 and 5. Exactly one column may take each texel. The test does not fix
    // which one, hence the search for the red pixel below.
    EXPECT_EQ(count(kRed), 1);
    EXPECT_EQ(count(kGreen), 1);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if (target_.pixel(x, y) == kRed) {
                // Pixel rows grow downwards, so y + 1 is the pixel below on screen. A
                // counter-clockwise turn would put green above red and fail here.
                EXPECT_EQ(target_.pixel(x, y + 1), kGreen);
            }
}

TEST_F(SpriteTest, ContentSizeStretchesAndRectsSelect) {
    // Sampling clamps to the whole texture, not the rect: a lone texel stretches flat.
    Sprite* stretched = Sprite::createWithTexture(textureOf({kRed}, 1, 1));
    stretched->setAnchorPoint(Vec2::ZERO);
    stretched->setContentSize(Size(3, 2));
    render(stretched);
    // 3 × 2 = 6: the content size, not the 1×1 texture, decides how many pixels are covered.
    EXPECT_EQ(count(kRed), 6);

    Sprite* sub = Sprite::createWithTexture(textureOf({kRed, kGreen}, 2, 1));
    // The rect starts at texel 1, so it picks the green one, and setting it also resets the
    // content size to the rect's 1×1.
    sub->setTextureRect(Rect(1, 0, 1, 1));
    EXPECT_EQ(sub->getContentSize(), Size(1, 1));
    sub->setAnchorPoint(Vec2::ZERO);
    sub->setPosition(8, 8);
    render(sub);
    // World y 8 is pixel row 9 − 8 = 1. Red here would mean the rect's offset was ignored.
    EXPECT_EQ(target_.pixel(8, 1), kGreen);
}

TEST_F(SpriteTest, ColourAndOpacityModulate) {
    Sprite* s = Sprite::createWithTexture(textureOf({Color4::WHITE}, 1, 1));
    s->setAnchorPoint(Vec2::ZERO);
    s->setColor(Color3::GRAY);
    render(s);
    // The tint multiplies each channel of the white texel, 255 · 166 / 255 = 166, and leaves alpha
    // alone.
    EXPECT_EQ(target_.pixel(0, 9), Color4(166, 166, 166, 255));
    s->setColor(Color3::WHITE);
    s->setOpacity(204);
    // Visiting does not clear the target, so each step moves one column on to land on an untouched
    // pixel.
    s->setPosition(1, 0);
    render(s);
    // The target holds premultiplied colour: white at opacity 204 over nothing stores 204 in the
    // colour channels as well as in alpha.
    EXPECT_EQ(target_.pixel(1, 9), Color4(204, 204, 204, 204));
    s->setOpacity(0);
    s->setPosition(2, 0);
    render(s);
    EXPECT_EQ(target_.pixel(2, 9), Color4::TRANSPARENT);
}

TEST_F(SpriteTest, EmptySpritesDrawNothingAndTexturesCanBeSetLater) {
    Sprite* s = Sprite::create();
    ASSERT_NE(s, nullptr);
    // A size alone gives no pixels; without a texture the 4×4 area stays transparent.
    s->setContentSize(Size(4, 4));
    render(s);
    EXPECT_EQ(count(Color4::TRANSPARENT), 100);
    s->setTexture(textureOf({kRed}, 1, 1));
    EXPECT_EQ(s->getContentSize(), Size(1, 1));  // no rect before: the whole texture
    // An explicit rect may be larger than the 1×1 texture, and from here on it outlives a change
    // of texture.
    s->setTextureRect(Rect(0, 0, 2, 2));
    s->setTexture(textureOf({kGreen}, 1, 1));
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 2, 2));  // the rect is kept
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithFrame(nullptr), nullptr);
}

TEST_F(SpriteTest, FilesGoThroughTheCacheAndFailuresKeepThePicture) {
    const auto dir = rendertest::freshTempDir();
    FileUtils::getInstance().setAssetRoot(dir.string());
    std::vector<uint8_t> px = {0, 0, 255, 255, 0, 0, 255, 255};
    ASSERT_TRUE(Image::fromRaw(px.data(), px.size(), 2, 1)->save((dir / "blue.png").string(), true));

    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    Sprite* s = Sprite::create("blue.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getTexture(), TextureCache::getInstance().find("blue.png"));
    EXPECT_EQ(s->getContentSize(), Size(2, 1));
    // The failed create above may have logged too; clearing leaves just the line from setTexture
    // to count.
    LogSink::instance().clear();
    // A failed load returns false and leaves the old texture in place, which the cache lookup
    // below confirms.
    EXPECT_FALSE(s->setTexture("missing.png"));
    EXPECT_EQ(LogSink::instance().count("Sprite: setTexture failed: missing.png"), 1);
    EXPECT_EQ(s->getTexture(), TextureCache::getInstance().find("blue.png"));
    Sprite* part = Sprite::create("blue.png", Rect(1, 0, 1, 1));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getContentSize(), Size(1, 1));

    SpriteFrame* f = SpriteFrame::create("blue.png");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getOriginalSize(), Size(2, 1));
    EXPECT_EQ(SpriteFrame::create("missing.png"), nullptr);

    // The cache and the file settings outlive the test, so both are reset before the folder they
    // refer to is deleted.
    TextureCache::getInstance().removeAll();
    FileUtils::getInstance().resetForTests();
    std::filesystem::remove_all(dir);
}

TEST_F(SpriteTest, FramesCarryTextureAndRect) {
    Texture* t = textureOf({kRed, kGreen}, 2, 1);
    SpriteFrame* f = SpriteFrame::createWithTexture(t, Rect(1, 0, 1, 1));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getOriginalSize(), Size(1, 1));
    Sprite* s = Sprite::createWithFrame(f);
    EXPECT_EQ(s->getTexture(), t);
    EXPECT_EQ(s->getTextureRect(), Rect(1, 0, 1, 1));
    Sprite* other = Sprite::createWithTexture(textureOf({kBlue}, 1, 1));
    other->setFrame(f);
    EXPECT_EQ(other->getContentSize(), Size(1, 1));
    SpriteFrame* back = other->frame();
    // The frame read back carries the sprite's present texture and rect. A sprite without a
    // texture has no frame to give and returns null.
    EXPECT_EQ(back->getTexture(), t);
    EXPECT_EQ(back->getRect(), Rect(1, 0, 1, 1));
    EXPECT_EQ(Sprite::create()->frame(), nullptr);
}

TEST_F(SpriteTest, ATargetsOwnSpriteDrawsTransparentIntoIt) {
    // A red fill makes any write visible: the refused draw has to leave all 100 pixels as they
    // were, and it logs one line.
    target_.clear(kRed);
    Sprite* s = Sprite::createWithTexture(Texture::ofTarget(target_));
    s->setAnchorPoint(Vec2::ZERO);
    render(s);
    EXPECT_EQ(count(kRed), 100);
    EXPECT_EQ(LogSink::instance().count("RenderTexture: draw failed"), 1);
    // Drawn elsewhere it shows the live content.
    RenderTarget other;
    ASSERT_TRUE(other.create(10, 10));
    Renderer::instance().visitInto(other, *s);
    EXPECT_EQ(other.pixel(3, 3), kRed);
}

TEST_F(SpriteTest, VisitIntoStartsFromAnIdentityParent) {
    // The parent's move does not apply; the node's own position does.
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    Sprite* s = Sprite::createWithTexture(textureOf({kRed}, 1, 1));
    s->setAnchorPoint(Vec2::ZERO);
    s->setPosition(2, 3);
    parent->addChild(s);
    Renderer::instance().visitInto(target_, *s);
    // Row 9 − 3 = 6. With the parent's move the sprite would sit at (102, 103), outside the
    // target, and no red pixel would be found.
    EXPECT_EQ(target_.pixel(2, 6), kRed);
    EXPECT_EQ(count(kRed), 1);
}
