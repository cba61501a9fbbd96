// Scenes whose right answer is known by hand: coverage, sampling, blending,
// scissors, clip masks and read-back of the software compositor.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "SamplingReference.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PixelMath.h"
#include "engine/render/RenderTarget.h"

using namespace engine;

namespace {

// Quad space y-up onto a target of height h: (x, y) → (x, h − y), as a
// render texture maps it.
AffineTransform flipY(float h) {
    return {1, 0, 0, -1, 0, h};
}

Quad solid(const Rect& r, const Color4& c, float targetHeight) {
    Quad q;
    q.transform = flipY(targetHeight);
    q.rect = r;
    q.color = c;
    return q;
}

Quad textured(const PixelBuffer& tex, const AffineTransform& t) {
    Quad q;
    q.transform = t;
    q.rect = Rect(0, 0, float(tex.width()), float(tex.height()));
    q.texture = &tex;
    q.texRect = q.rect;
    return q;
}

PixelBuffer bufferOf(int w, int h, const std::vector<Color4>& straight,
                     PixelFormat f = PixelFormat::RGBA8888) {
    std::vector<uint8_t> bytes;
    for (const Color4& c : straight) bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
    Image* img = Image::fromRaw(bytes.data(), bytes.size(), w, h);
    PixelBuffer buf = PixelBuffer::fromImage(*img, f);
    AutoreleasePool::instance().drain();
    return buf;
}

RenderTarget targetOf(int w, int h, const Color4& fill = Color4::TRANSPARENT) {
    RenderTarget t;
    EXPECT_TRUE(t.create(w, h));
    t.clear(fill);
    return t;
}

int countWhere(const RenderTarget& t, const Color4& c) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) n += t.pixel(x, y) == c;
    return n;
}

const Color4 kRed{255, 0, 0, 255};
const Color4 kBlue{0, 0, 255, 255};

}  // namespace

TEST(PixelMath, ConversionsFollowTheRoundingRules) {
    for (uint32_t x = 0; x < 256; ++x)
        for (uint32_t y = 0; y < 256; ++y) ASSERT_EQ(mul255(x, y), (x * y + 127) / 255);
    EXPECT_EQ(mul255(255, 128), 128u);
    EXPECT_EQ(mul255(200, 13), 10u);
    EXPECT_EQ(unpremultiplyChannel(0, 0), 0);
    EXPECT_EQ(unpremultiplyChannel(64, 128), 128);   // (64·255 + 64) / 128 = 128
    EXPECT_EQ(unpremultiplyChannel(200, 100), 255);  // clamped
    // Premultiply then un-premultiply is within one level where alpha ≥ 128.
    for (uint32_t a = 128; a < 256; ++a)
        for (uint32_t c = 0; c < 256; ++c)
            ASSERT_NEAR(unpremultiplyChannel(premultiplyChannel(c, a), a), int(c), 1);
    EXPECT_EQ(vertexColor(Color3(255, 128, 0), 128), Color4(128, 64, 0, 128));
}

TEST(PixelMath, Rgb565QuantisesTopBitsAndExpandsByReplication) {
    EXPECT_EQ(packRGB565(255, 255, 255), 0xFFFF);
    EXPECT_EQ(packRGB565(0x87, 0x43, 0x21), (0x87 >> 3) << 11 | (0x43 >> 2) << 5 | (0x21 >> 3));
    EXPECT_EQ(expandRGB565(0xFFFF), Color4(255, 255, 255, 255));
    EXPECT_EQ(expandRGB565(0b10000'100000'00001), Color4(0x84, 0x82, 0x08, 255));

    // The upload composites over black first: half-transparent white becomes mid grey.
    PixelBuffer buf = bufferOf(2, 1, {{255, 255, 255, 128}, {0x87, 0x43, 0x21, 255}}, PixelFormat::RGB565);
    ASSERT_EQ(buf.format(), PixelFormat::RGB565);
    EXPECT_EQ(buf.rgb565()[0], packRGB565(128, 128, 128));
    EXPECT_EQ(buf.texel(0, 0), expandRGB565(packRGB565(128, 128, 128)));
    EXPECT_EQ(buf.texel(1, 0), expandRGB565(packRGB565(0x87, 0x43, 0x21)));
    EXPECT_EQ(buf.texel(5, -3), buf.texel(1, 0));  // clamped
}

TEST(Compositor, Rgb565TexturesDrawTheirExpansionExactly) {
    // Every 16-bit value once, drawn at a whole-pixel offset and through a
    // 90-degree turn (the general sampling path).
    PixelBuffer tex;
    ASSERT_TRUE(tex.allocate(256, 256, PixelFormat::RGB565));
    for (int i = 0; i < 65536; ++i) tex.rgb565()[i] = uint16_t(i);
    RenderTarget t = targetOf(256, 256);
    t.draw(textured(tex, {1, 0, 0, -1, 0, 256}));
    RenderTarget r = targetOf(256, 256);
    // (x, y) → (y, x): texel (x, y), at quad point (x + ½, 255.5 − y), lands on pixel (255 − y, x).
    r.draw(textured(tex, {0, 1, 1, 0, 0, 0}));
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            ASSERT_EQ(t.pixel(x, y), expandRGB565(uint16_t(y * 256 + x)));
            ASSERT_EQ(r.pixel(255 - y, x), expandRGB565(uint16_t(y * 256 + x)));
        }
}

TEST(Compositor, OpaqueSquareCoversPixelCentresWithTheTopLeftRule) {
    // Rects given straight in target pixels (y down).
    struct Case {
        Rect rect;
        PixelRect expected;
    } cases[] = {
        {Rect(10, 10, 10, 10), {10, 10, 20, 20}},
        // Centres exactly on the left and top edges are in, on the right and bottom out.
        {Rect(10.5f, 10.5f, 10, 10), {10, 10, 20, 20}},
        {Rect(3, 2.5f, 2, 1), {3, 2, 5, 3}},
        {Rect(10.25f, 10.25f, 0.5f, 0.5f), {10, 10, 11, 11}},
        {Rect(10.6f, 10, 0.3f, 10), {0, 0, 0, 0}},
        {Rect(-5, -5, 8, 8), {0, 0, 3, 3}},
    };
    for (const Case& c : cases) {
        RenderTarget t = targetOf(32, 32);
        Quad q = solid(c.rect, kRed, 0);
        q.transform = AffineTransform::IDENTITY;
        t.draw(q);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(t.pixel(x, y) == kRed, c.expected.contains(x, y))
                    << "pixel " << x << "," << y << " rect " << c.rect.origin.x << "," << c.rect.origin.y;
    }
}

TEST(Compositor, AdjacentRotatedQuadsNeitherOverlapNorLeaveGaps) {
    // Count coverage with ONE, ONE: a pixel drawn twice would read 2.
    const AffineTransform turn{0.8f, 0.6f, -0.6f, 0.8f, 20.3f, 3.7f};
    RenderTarget pair = targetOf(48, 48), whole = targetOf(48, 48);
    for (const Rect& r : {Rect(0, 0, 13, 17), Rect(13, 0, 11, 17), Rect(0, 17, 24, 9)}) {
        Quad q = solid(r, {1, 1, 1, 1}, 0);
        q.transform = turn;
        q.blend = {BlendFunc::ONE, BlendFunc::ONE};
        pair.draw(q);
    }
    Quad all = solid(Rect(0, 0, 24, 26), {1, 1, 1, 1}, 0);
    all.transform = turn;
    whole.draw(all);
    int covered = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            ASSERT_EQ(pair.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
            covered += whole.pixel(x, y).a;
        }
    EXPECT_NEAR(covered, 24 * 26, 40);
}

TEST(Compositor, WholePixelSpriteCopiesItsTexels) {
    std::vector<Color4> px;
    for (int i = 0; i < 12; ++i)
        px.push_back({uint8_t(i * 20), uint8_t(255 - i * 7), uint8_t(i), uint8_t(100 + i * 10)});
    PixelBuffer tex = bufferOf(4, 3, px);
    for (TextureFilter f : {TextureFilter::Linear, TextureFilter::Nearest}) {
        RenderTarget t = targetOf(10, 10);
        Quad q = textured(tex, AffineTransform::translation(3, 7) * flipY(0));  // top-left at pixel (3, 4)
        q.blend = BlendFunc::OPAQUE;
        q.filter = f;
        t.draw(q);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) ASSERT_EQ(t.pixel(3 + x, 4 + y), tex.texel(x, y));
        EXPECT_EQ(t.pixel(2, 4), Color4::TRANSPARENT);
        EXPECT_EQ(t.pixel(7, 4), Color4::TRANSPARENT);
    }
}

TEST(Compositor, NinetyDegreeRotationMovesTexelsExactly) {
    // Texture 3×2: row 0 = a b c, row 1 = d e f. Turned 90° clockwise on
    // screen it reads rows "d a", "e b", "f c".
    std::vector<Color4> px;
    for (int i = 0; i < 6; ++i) px.push_back({uint8_t(40 * i + 10), 0, 0, 255});
    PixelBuffer tex = bufferOf(3, 2, px);
    RenderTarget t = targetOf(8, 8);
    // Node space y-up, rotated 90° clockwise: (x, y) → (y, −x), then into the
    // target with its top-left corner at pixel (2, 1).
    const AffineTransform cw{0, -1, 1, 0, 0, 0};
    t.draw(textured(tex, AffineTransform::translation(2, 1) * flipY(0) * AffineTransform::translation(0, 0) *
                             cw * AffineTransform::translation(0, 0)));
    // cw maps the quad (0..3, 0..2) to x 0..2, y −3..0; flipped, rows 0..3 from the top.
    const int expected[3][2] = {{3, 0}, {4, 1}, {5, 2}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
            EXPECT_EQ(t.pixel(2 + col, 1 + row), tex.texel(expected[row][col] % 3, expected[row][col] / 3))
                << row << "," << col;
    EXPECT_EQ(countWhere(t, Color4::TRANSPARENT), 64 - 6);
}

TEST(Compositor, ScaleByTwoBlendsNeighboursInQuarters) {
    // Two texels 0 and 200 stretched to four pixels: the centres sample at
    // u − 0.5 = −0.25, 0.25, 0.75, 1.25 → weights (clamped) 0, 1/4, 3/4, 1.
    PixelBuffer tex = bufferOf(2, 1, {{0, 0, 0, 255}, {200, 100, 40, 255}});
    RenderTarget t = targetOf(4, 2);
    t.draw(textured(tex, AffineTransform::scale(2, 2) * flipY(1)));
    const uint8_t r[4] = {0, 50, 150, 200}, g[4] = {0, 25, 75, 100}, b[4] = {0, 10, 30, 40};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(t.pixel(x, y), Color4(r[x], g[x], b[x], 255)) << x;

    // Nearest picks the texel under each centre.
    RenderTarget n = targetOf(4, 2);
    Quad q = textured(tex, AffineTransform::scale(2, 2) * flipY(1));
    q.filter = TextureFilter::Nearest;
    n.draw(q);
    EXPECT_EQ(n.pixel(1, 0), tex.texel(0, 0));
    EXPECT_EQ(n.pixel(2, 0), tex.texel(1, 0));
}

TEST(Compositor, BilinearWeightsUseSixteenBitRounding) {
    // A 2×2 texture sampled at its centre: fx = fy = 128, every weight 1/4.
    PixelBuffer tex = bufferOf(2, 2, {{0, 0, 0, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}, {1, 3, 255, 255}});
    RenderTarget t = targetOf(1, 1);
    Quad q = textured(tex, flipY(1));
    q.rect = Rect(0, 0, 1, 1);
    q.texRect = Rect(0.5f, 0.5f, 1, 1);  // pixel centre → texel (1, 1): between all four
    t.draw(q);
    auto avg = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        return uint8_t((128 * 128 * (a + b + c + d) + 32768) >> 16);
    };
    EXPECT_EQ(t.pixel(0, 0), Color4(avg(0, 255, 0, 1), avg(0, 0, 255, 3), avg(0, 0, 0, 255), 255));
}

TEST(Compositor, ColourModulationMultipliesTheTexel) {
    PixelBuffer tex = bufferOf(1, 1, {{200, 100, 50, 255}});
    RenderTarget t = targetOf(1, 1);
    Quad q = textured(tex, flipY(1));
    q.color = vertexColor(Color3(128, 255, 0), 255);
    t.draw(q);
    EXPECT_EQ(t.pixel(0, 0), Color4(mul255(200, 128), 100, 0, 255));

    // Opacity 204 (a 0.8 clone) over transparent: every channel scaled.
    RenderTarget o = targetOf(1, 1);
    q.color = vertexColor(Color3::WHITE, 204);
    o.draw(q);
    EXPECT_EQ(o.pixel(0, 0), Color4(mul255(200, 204), mul255(100, 204), mul255(50, 204), 204));
}

TEST(Compositor, BlendingTableIsExact) {
    const Color4 white{255, 255, 255, 255};
    struct Case {
        const char* what;
        Color4 target;
        Color4 fragment;
        BlendFunc blend;
        Color4 expected;
    } cases[] = {
        // Black colour layer at 125 over white: 255·130/255.
        {"dim layer", white, {0, 0, 0, 125}, BlendFunc::PREMULTIPLIED, {130, 130, 130, 255}},
        // 50%: premultiplied red at alpha 128 over opaque blue.
        {"half", kBlue, {128, 0, 0, 128}, BlendFunc::PREMULTIPLIED, {128, 0, 127, 255}},
        // Over a transparent target the fragment is kept as is.
        {"over clear", Color4::TRANSPARENT, {100, 50, 0, 128}, BlendFunc::PREMULTIPLIED, {100, 50, 0, 128}},
        // STRAIGHT multiplies the (particle) colour by its alpha once more.
        {"straight",
         white,
         {200, 100, 0, 128},
         BlendFunc::STRAIGHT,
         {uint8_t((200 * 128 + 255 * 127 + 127) / 255), uint8_t((100 * 128 + 255 * 127 + 127) / 255), 127,
          uint8_t((128 * 128 + 255 * 127 + 127) / 255)}},
        {"additive saturates",
         {200, 10, 0, 255},
         {100, 100, 100, 255},
         BlendFunc::ADDITIVE,
         {255, 110, 100, 255}},
        {"opaque replaces", white, {10, 20, 30, 40}, BlendFunc::OPAQUE, {10, 20, 30, 40}},
        {"dst colour",
         {100, 200, 50, 255},
         {128, 255, 0, 255},
         {BlendFunc::DST_COLOR, BlendFunc::ZERO},
         {50, 200, 0, 255}},
        {"one minus dst alpha",
         {10, 10, 10, 100},
         {100, 100, 100, 100},
         {BlendFunc::ONE_MINUS_DST_ALPHA, BlendFunc::ONE},
         {uint8_t(10 + (100 * 155 + 127) / 255), uint8_t(10 + (100 * 155 + 127) / 255),
          uint8_t(10 + (100 * 155 + 127) / 255), uint8_t(100 + (100 * 155 + 127) / 255)}},
    };
    for (const Case& c : cases) {
        RenderTarget t = targetOf(3, 3, c.target);
        Quad q = solid(Rect(0, 0, 3, 3), c.fragment, 3);
        q.blend = c.blend;
        t.draw(q);
        EXPECT_EQ(t.pixel(1, 1), c.expected) << c.what;
    }
    // Straight pixels through a texture: straight (255, 0, 0, 128) premultiplies to 128.
    RenderTarget t = targetOf(1, 1, kBlue);
    PixelBuffer tex = bufferOf(1, 1, {{255, 0, 0, 128}});
    t.draw(textured(tex, flipY(1)));
    EXPECT_EQ(t.pixel(0, 0), Color4(128, 0, 127, 255));
}

TEST(Compositor, UnknownFactorsFallBackToTheDefault) {
    EXPECT_EQ(BlendFunc::fromGL(770, 1), BlendFunc::ADDITIVE);
    LogSink::instance().clear();
    EXPECT_EQ(BlendFunc::fromGL(12345, 1), BlendFunc::PREMULTIPLIED);
    EXPECT_EQ(BlendFunc::fromGL(-1, 771), BlendFunc::PREMULTIPLIED);
    EXPECT_EQ(LogSink::instance().count("BlendFunc: read failed"), 2);
}

TEST(Compositor, TexRectBeyondTheTextureReadsEdgeTexels) {
    PixelBuffer tex = bufferOf(2, 2, {kRed, kRed, kBlue, kBlue});
    RenderTarget t = targetOf(2, 4);
    Quad q = textured(tex, flipY(4));
    q.rect = Rect(0, 0, 2, 4);
    q.texRect = Rect(0, -1, 2, 4);  // one row above the texture, one below
    t.draw(q);
    for (int x = 0; x < 2; ++x) {
        EXPECT_EQ(t.pixel(x, 0), kRed);
        EXPECT_EQ(t.pixel(x, 1), kRed);
        EXPECT_EQ(t.pixel(x, 2), kBlue);
        EXPECT_EQ(t.pixel(x, 3), kBlue);
    }
}

TEST(Compositor, ScissorKeepsPixelCentresInsideTheBox) {
    EXPECT_EQ(PixelRect::fromBox(2.5, 1.2, 6.5, 3.6), (PixelRect{2, 1, 6, 4}));
    RenderTarget t = targetOf(10, 10);
    t.pushScissor(PixelRect::fromBox(2, 2, 8, 8));
    t.pushScissor({5, 0, 10, 10});
    EXPECT_EQ(t.scissor(), (PixelRect{5, 2, 8, 8}));
    t.draw(solid(Rect(0, 0, 10, 10), kRed, 10));
    t.popScissor();
    t.popScissor();
    t.popScissor();  // unbalanced pops are ignored
    EXPECT_EQ(t.scissor(), (PixelRect{0, 0, 10, 10}));
    EXPECT_EQ(countWhere(t, kRed), 3 * 6);
    EXPECT_EQ(t.pixel(5, 2), kRed);
    EXPECT_EQ(t.pixel(4, 2), Color4::TRANSPARENT);
    EXPECT_EQ(t.pixel(7, 7), kRed);
    EXPECT_EQ(t.pixel(8, 7), Color4::TRANSPARENT);
}

namespace {

// A 4×1 stencil texture with alphas 0, 12, 13, 255 at 0.05 (alpha ≥ 13 counts).
struct ClipScene {
    PixelBuffer mask =
        bufferOf(4, 1, {{255, 255, 255, 0}, {255, 255, 255, 12}, {255, 255, 255, 13}, {9, 9, 9, 255}});
    RenderTarget target = targetOf(4, 1);

    void run(bool inverted, float threshold = 0.05f) {
        target.clear(Color4::TRANSPARENT);
        DrawList list;
        list.beginClip(threshold, inverted);
        list.quad(textured(mask, flipY(1)));
        list.beginClipContent();
        list.quad(solid(Rect(0, 0, 4, 1), kRed, 1));
        list.endClip();
        target.execute(list);
    }
    std::vector<bool> drawn() const {
        std::vector<bool> out;
        for (int x = 0; x < 4; ++x) out.push_back(target.pixel(x, 0) == kRed);
        return out;
    }
};

}  // namespace

TEST(Clipping, ThresholdKeepsAlphaStrictlyAbove) {
    ClipScene s;
    s.run(false);
    EXPECT_EQ(s.drawn(), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(s.target.clipDepth(), 0);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(s.target.stencilPlane()[x], 0);  // the level is cleared
    s.run(false, 0);
    EXPECT_EQ(s.drawn(), (std::vector<bool>{false, true, true, true}));
    s.run(false, 1);  // threshold 1: every covered pixel counts
    EXPECT_EQ(s.drawn(), (std::vector<bool>{true, true, true, true}));
}

TEST(Clipping, InvertedDrawsOnlyOutsideTheMask) {
    ClipScene s;
    s.run(true);
    EXPECT_EQ(s.drawn(), (std::vector<bool>{true, true, false, false}));
}

TEST(Clipping, EmptyStencilHidesOrShowsEverything) {
    for (bool inverted : {false, true}) {
        RenderTarget t = targetOf(4, 4);
        t.beginClip(0.05f, inverted);
        t.beginClipContent();
        t.draw(solid(Rect(0, 0, 4, 4), kRed, 4));
        t.endClip();
        EXPECT_EQ(countWhere(t, kRed), inverted ? 16 : 0);
    }
}

TEST(Clipping, UntexturedStencilUsesItsColourAlpha) {
    RenderTarget t = targetOf(4, 1);
    t.beginClip(0.05f, false);
    t.draw(solid(Rect(0, 0, 2, 1), {0, 0, 0, 12}, 1));
    t.draw(solid(Rect(2, 0, 2, 1), {0, 0, 0, 13}, 1));
    t.beginClipContent();
    t.draw(solid(Rect(0, 0, 4, 1), kRed, 1));
    t.endClip();
    EXPECT_EQ(t.pixel(1, 0), Color4::TRANSPARENT);
    EXPECT_EQ(t.pixel(2, 0), kRed);
    EXPECT_EQ(t.pixel(0, 0), Color4::TRANSPARENT);  // stencil draws write no colour
}

TEST(Clipping, NestedAndSiblingLevelsCombine) {
    // Outer: columns 0-5; inner inverted: columns 2-3 cut out. Then a sibling
    // clip on columns 6-7 after the first one ended.
    RenderTarget t = targetOf(8, 1);
    t.beginClip(1, false);
    t.draw(solid(Rect(0, 0, 6, 1), kBlue, 1));
    t.beginClipContent();
    t.beginClip(1, true);
    t.draw(solid(Rect(2, 0, 2, 1), kBlue, 1));
    t.beginClipContent();
    t.draw(solid(Rect(0, 0, 8, 1), kRed, 1));
    t.endClip();
    t.endClip();
    t.beginClip(1, false);
    t.draw(solid(Rect(6, 0, 2, 1), kBlue, 1));
    t.beginClipContent();
    t.draw(solid(Rect(0, 0, 8, 1), {0, 255, 0, 255}, 1));
    t.endClip();
    const char* expected = "rr..rrgg";
    for (int x = 0; x < 8; ++x) {
        Color4 want = expected[x] == 'r'   ? kRed
                      : expected[x] == 'g' ? Color4(0, 255, 0, 255)
                                           : Color4::TRANSPARENT;
        EXPECT_EQ(t.pixel(x, 0), want) << x;
    }
}

TEST(Clipping, StencilInsideAScissorOnlyCoversTheScissor) {
    RenderTarget t = targetOf(8, 1);
    t.pushScissor({0, 0, 4, 1});
    t.beginClip(1, false);
    t.draw(solid(Rect(0, 0, 8, 1), kBlue, 1));
    t.popScissor();
    t.beginClipContent();
    t.draw(solid(Rect(0, 0, 8, 1), kRed, 1));
    t.endClip();
    EXPECT_EQ(countWhere(t, kRed), 4);
    EXPECT_EQ(t.pixel(3, 0), kRed);
}

TEST(Clipping, MoreThanEightLevelsLogAndDoNotClip) {
    RenderTarget t = targetOf(2, 1);
    LogSink::instance().clear();
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(t.beginClip(1, true));
        t.beginClipContent();
    }
    EXPECT_FALSE(t.beginClip(1, false));
    EXPECT_EQ(LogSink::instance().count("ClipNode: clip failed"), 1);
    t.draw(solid(Rect(0, 0, 2, 1), kBlue, 1));  // the refused level's mask: not drawn
    t.beginClipContent();
    t.draw(solid(Rect(0, 0, 2, 1), kRed, 1));
    for (int i = 0; i < 9; ++i) t.endClip();
    EXPECT_EQ(t.clipDepth(), 0);
    EXPECT_EQ(countWhere(t, kRed), 2);
}

TEST(RenderTargetTest, ReadImageIsStraightAndUpright) {
    // Node space y-up: the quad's top half red, bottom half half-transparent blue.
    RenderTarget t = targetOf(2, 4);
    t.draw(solid(Rect(0, 2, 2, 2), kRed, 4));
    t.draw(solid(Rect(0, 0, 2, 2), premultiply({0, 0, 255, 128}), 4));
    Image* up = t.readImage();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->getReferenceCount(), 1u);
    EXPECT_FALSE(up->isPremultiplied());
    EXPECT_EQ(up->pixel(0, 0), kRed);
    EXPECT_EQ(up->pixel(1, 3), Color4(0, 0, 255, 128));
    Image* down = t.readImage(false);
    EXPECT_EQ(down->pixel(0, 0), Color4(0, 0, 255, 128));
    EXPECT_EQ(down->pixel(0, 3), kRed);
    up->release();
    down->release();
}

TEST(RenderTargetTest, CreateChecksSizesAndStartsTransparent) {
    RenderTarget t;
    EXPECT_FALSE(t.create(0, 5));
    EXPECT_FALSE(t.create(8193, 1));
    EXPECT_EQ(t.readImage(), nullptr);
    t.draw(solid(Rect(0, 0, 1, 1), kRed, 1));  // an empty target ignores draws
    ASSERT_TRUE(t.create(3, 2));
    EXPECT_EQ(countWhere(t, Color4::TRANSPARENT), 6);
    t.clear({1, 2, 3, 4});
    EXPECT_EQ(t.pixel(2, 1), Color4(1, 2, 3, 4));
}

TEST(RenderTargetTest, DrawingItsOwnPlaneDrawsTransparent) {
    RenderTarget t = targetOf(2, 2, kRed);
    LogSink::instance().clear();
    t.draw(textured(t.colorPlane(), flipY(2)));
    EXPECT_EQ(countWhere(t, kRed), 4);
    EXPECT_EQ(LogSink::instance().count("RenderTexture: draw failed"), 1);
}

TEST(RenderTargetTest, SoftAlphaSurvivesTextureTargetPngAndBack) {
    std::vector<Color4> px;
    for (int i = 0; i < 16; ++i)
        px.push_back({uint8_t(i * 16), uint8_t(255 - i * 16), 77, uint8_t(128 + i * 8)});
    PixelBuffer tex = bufferOf(4, 4, px);
    RenderTarget t = targetOf(4, 4);
    t.draw(textured(tex, flipY(4)));
    Image* read = t.readImage();
    std::vector<uint8_t> png = read->encodePng(true);
    read->release();
    Image* back = Image::loadData(png.data(), png.size());
    ASSERT_NE(back, nullptr);
    for (int i = 0; i < 16; ++i) {
        Color4 got = back->pixel(i % 4, i / 4);
        EXPECT_NEAR(got.r, px[i].r, 1);
        EXPECT_NEAR(got.g, px[i].g, 1);
        EXPECT_NEAR(got.b, px[i].b, 1);
        EXPECT_EQ(got.a, px[i].a);
    }
    AutoreleasePool::instance().drain();
}

#include "../../src/render/QuadRasterizer.h"

TEST(CompositorSpans, FastPremultipliedBlendEqualsTheEquation) {
    // Colour channels across the range against every alpha and target value,
    // including colours above their alpha (which must saturate, not wrap).
    // 255 pixels a span: whole groups of four and a tail.
    constexpr int n = 255;
    uint32_t src[n], dst[n], before[n];
    for (uint32_t sa = 0; sa < 256; ++sa)
        for (uint32_t sc = 0; sc < 256; sc += (sc < 252 ? 3 : 1)) {
            for (int i = 0; i < n; ++i) {
                src[i] = packRGBA(sc, 255 - sc, sc ^ 0x55, sa);
                before[i] = dst[i] = packRGBA(i, 255 - i, i, (i * 7) & 255);
            }
            raster::blendPremultipliedSpan(dst, src, n);
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(dst[i], raster::blendPixel(src[i], before[i], BlendFunc::PREMULTIPLIED))
                    << sc << " " << sa << " " << i;
        }
}

TEST(CompositorSpans, FastBilinearEqualsTheWeightedSum) {
    // Extreme texels (0, 255) and a spread of others against every fraction pair.
    const uint32_t texels[] = {0u, 0xFFFFFFFFu, 0x80FF0001u, 0x01020304u, 0xFEFDFCFBu, 0x7F7F7F80u};
    for (uint32_t fx = 0; fx < 256; ++fx)
        for (uint32_t fy = 0; fy < 256; fy += (fx % 7 == 0 ? 1 : 17))
            for (uint32_t a : texels)
                for (uint32_t b : texels) {
                    const uint32_t c = a ^ 0x5A5A5A5Au, d = b ^ 0xA5A5A5A5u;
                    ASSERT_EQ(raster::bilinearFast(a, b, c, d, fx, fy),
                              raster::bilinearReference(a, b, c, d, fx, fy))
                        << fx << " " << fy;
                }
}

TEST(Compositor, AbsurdGeometryNeitherCrashesNorDrawsGarbage) {
    PixelBuffer tex = bufferOf(2, 2, {kRed, kRed, kRed, kRed});
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const AffineTransform cases[] = {
        {1e30f, 0, 0, 1e30f, 0, 0},              // huge scale
        {1e-30f, 0, 0, 1e-30f, 5, 5},            // vanishing
        {1, 0, 0, 1, 1e9f, -1e9f},               // far away
        {1, 0, 0, 1, inf, 0},                    // infinite
        {nan, 0, 0, 1, 0, 0},                    // not a number
        {1, 2, 2, 4, 3, 3},                      // singular (zero area)
        {3e5f, 1e5f, -2e5f, 4e5f, -7e6f, 9e6f},  // huge, rotated, partly over the target
    };
    for (const AffineTransform& m : cases) {
        RenderTarget t = targetOf(16, 16);
        Quad q = textured(tex, m);
        t.draw(q);
        q.texture = nullptr;
        t.draw(q);
        q.texture = &tex;
        q.texRect = Rect(-1e9f, 1e9f, 1e12f, -1e12f);
        t.draw(q);
        // Whatever was covered shows the texture's colour, nothing else.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const Color4 p = t.pixel(x, y);
                ASSERT_TRUE(p == Color4::TRANSPARENT || p == kRed || p == Color4::WHITE) << x << "," << y;
            }
    }
}

TEST(Compositor, ShearedSamplingMatchesTheDefinitionEverywhere) {
    // A random opaque 64×64 texture under a shear with determinant 1, so every
    // texel position is an exact binary fraction; each drawn pixel must equal
    // the four-tap sum of its definition (fast interior, clamped edges).
    const int n = 64;
    std::vector<Color4> px;
    uint32_t seed = 7;
    for (int i = 0; i < n * n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        px.push_back({uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(seed >> 8), 255});
    }
    PixelBuffer tex = bufferOf(n, n, px);
    const Color4 sentinel{1, 2, 3, 4};
    RenderTarget t = targetOf(128, 128, sentinel);
    Quad q = textured(tex, {1, 0.5f, -0.5f, 0.75f, 40, 10});
    q.blend = BlendFunc::OPAQUE;
    t.draw(q);
    int drawn = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            if (t.pixel(x, y) == sentinel) continue;
            ++drawn;
            const double cx = x + 0.5 - 40, cy = y + 0.5 - 10;
            const double u = 0.75 * cx + 0.5 * cy, v = n - (-0.5 * cx + cy);
            const Color4 s = rendertest::fourTapSample(tex, u, v);
            ASSERT_EQ(t.pixel(x, y), Color4(s.r, s.g, s.b, 255)) << x << "," << y;
        }
    EXPECT_GT(drawn, 3500);  // the quad's area is 64·64·det = 4096
}
