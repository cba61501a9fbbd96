// The renderer's world-to-pixel mappings, target stack and scissors.

#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Log.h"
#include "engine/render/PixelMath.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {
// Draws red rectangles through a Renderer into tiny render targets and reads the pixels back,
// which pins down how y-up world points become pixel rows counted from the top. The drawing tests
// open a target with beginTarget and a mapping built from a height, draw, and close it with
// endTarget before looking at pixels. Scissors and clips act on the target that is open at that
// moment, so their begin and end calls nest inside that pair.
const Color4 kRed{255, 0, 0, 255};
}

TEST(RendererTest, MainFrameMappingLetterboxesAndFlips) {
    const AffineTransform m = Renderer::mainFrameMapping(1.5f, 10, 4, 640);
    // The flip happens before scale and offset: y = 0 gives (640 − 0) · 1.5 + 4 = 964, while y =
    // 640 gives just the offset, 4.
    EXPECT_EQ(m.apply(Vec2(0, 0)), Vec2(10, 640 * 1.5f + 4));
    EXPECT_EQ(m.apply(Vec2(100, 640)), Vec2(160, 4));
    EXPECT_EQ(Renderer::targetMapping(8).apply(Vec2(2, 3)), Vec2(2, 5));
}

TEST(RendererTest, DrawsGoToTheInnermostTargetOnly) {
    Renderer r;
    RenderTarget outer, inner;
    ASSERT_TRUE(outer.create(4, 4));
    ASSERT_TRUE(inner.create(2, 2));
    r.drawRect(AffineTransform::IDENTITY, Rect(0, 0, 4, 4), kRed);  // no target: ignored
    EXPECT_EQ(r.quadCount(), 0);
    r.beginTarget(outer, Renderer::targetMapping(4));
    r.beginTarget(inner, Renderer::targetMapping(2));
    // World point (0, 0) is the lower-left pixel of a y-up target.
    r.drawRect(AffineTransform::IDENTITY, Rect(0, 0, 1, 1), kRed);
    r.endTarget();
    // With the inner target closed this draw lands in the outer one, where world y 3 to 4 is the
    // top row, 4 − 4 = 0.
    r.drawRect(AffineTransform::translation(3, 3), Rect(0, 0, 1, 1), kRed);
    r.endTarget();
    EXPECT_EQ(inner.pixel(0, 1), kRed);
    EXPECT_EQ(inner.pixel(0, 0), Color4::TRANSPARENT);
    EXPECT_EQ(outer.pixel(3, 0), kRed);
    // The inner draw would have shown up here, at row 3, had it reached the outer target as well.
    EXPECT_EQ(outer.pixel(0, 3), Color4::TRANSPARENT);
    EXPECT_EQ(r.quadCount(), 2);
    EXPECT_EQ(r.currentTarget(), nullptr);
}

TEST(RendererTest, OpenTargetsAreClosedAndLogged) {
    Renderer r;
    RenderTarget t;
    ASSERT_TRUE(t.create(1, 1));
    r.beginTarget(t, Renderer::targetMapping(1));
    LogSink::instance().clear();
    EXPECT_EQ(r.closeAllTargets(), 1);
    EXPECT_EQ(r.currentTarget(), nullptr);
    EXPECT_EQ(LogSink::instance().count("left open"), 1);
    EXPECT_EQ(r.closeAllTargets(), 0);
}

TEST(RendererTest, ScissorIsTheTransformedBoxInTargetPixels) {
    Renderer r;
    RenderTarget t;
    ASSERT_TRUE(t.create(10, 10));
    r.beginTarget(t, Renderer::targetMapping(10));
    // A view of 4×3 points at (2, 1), y up: pixel rows 10 − 4 … 10 − 1.
    r.pushScissor(AffineTransform::translation(2, 1), Rect(0, 0, 4, 3));
    EXPECT_EQ(t.scissor(), (PixelRect{2, 6, 6, 9}));
    r.drawRect(AffineTransform::IDENTITY, Rect(0, 0, 10, 10), kRed);
    r.popScissor();
    r.endTarget();
    int red = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) red += t.pixel(x, y) == kRed;
    // The scissor's right and bottom edges are exclusive: columns 2 to 5 times rows 6 to 8 make 4
    // · 3 = 12 pixels.
    EXPECT_EQ(red, 12);
}

TEST(RendererTest, ClipLevelsPassThroughToTheTarget) {
    Renderer r;
    RenderTarget t;
    ASSERT_TRUE(t.create(4, 1));
    EXPECT_FALSE(r.beginClip(0.05f, false));  // no target
    r.beginTarget(t, Renderer::targetMapping(1));
    // Passing true inverts the clip: the shape drawn before beginClipContent covers x 0 to 2, and
    // the content then appears only beyond it.
    ASSERT_TRUE(r.beginClip(1, true));
    r.drawRect(AffineTransform::IDENTITY, Rect(0, 0, 2, 1), kRed);
    r.beginClipContent();
    r.drawRect(AffineTransform::IDENTITY, Rect(0, 0, 4, 1), kRed);
    r.endClip();
    r.endTarget();
    EXPECT_EQ(t.pixel(1, 0), Color4::TRANSPARENT);
    EXPECT_EQ(t.pixel(2, 0), kRed);
}

TEST(RendererTest, ScissorOfADegenerateTransformClipsSafely) {
    Renderer r;
    RenderTarget t;
    ASSERT_TRUE(t.create(4, 4));
    r.beginTarget(t, Renderer::targetMapping(4));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN scales leave the box without usable edges; the draw must then be cut off rather than
    // fall back to the whole target.
    r.pushScissor({nan, 0, 0, nan, 0, 0}, Rect(0, 0, 4, 4));
    r.drawRect(AffineTransform::IDENTITY, Rect(0, 0, 4, 4), kRed);
    r.popScissor();
    r.endTarget();
    EXPECT_EQ(t.pixel(0, 0), Color4::TRANSPARENT);
}
