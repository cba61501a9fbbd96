// The compositor's shortcuts give the bytes of the plain definitions: runs of
// transparent or opaque source pixels in the blend, transparent taps in the
// bilinear filter, and the straight read-back of a target.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "../../src/render/QuadRasterizer.h"
#include "../../src/render/SampleCache.h"
#include "SamplingReference.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PixelMath.h"
#include "engine/render/RenderTarget.h"

using namespace engine;

namespace {

// One source pixel of each kind the blend tells apart.
uint32_t sourceOfKind(char kind, int i) {
    switch (kind) {
        case '.':
            return 0;  // transparent
        case '#':
            return packRGBA(uint32_t(i * 37) & 255, 9, 250, 255);  // opaque
        case 'a':
            return packRGBA(1, 0, 0, 0);  // additive: colour without alpha
        case 'h':
            return packRGBA(uint32_t(i) & 127, 60, 3, 128);  // half covered
        default:
            return packRGBA(0, 0, 0, 1);  // nearly transparent
    }
}

// The whole picture as one quad through the transform.
Quad wholePicture(const PixelBuffer& tex, const AffineTransform& m, const BlendFunc& blend) {
    Quad q;
    q.transform = m;
    q.rect = Rect(0, 0, float(tex.width()), float(tex.height()));
    q.texture = &tex;
    q.texRect = q.rect;
    q.blend = blend;
    return q;
}

// A target cleared to `back` with the whole picture drawn over it.
RenderTarget pictureOver(const Color4& back, int width, int height, const PixelBuffer& tex,
                         const AffineTransform& m, const BlendFunc& blend) {
    RenderTarget t;
    EXPECT_TRUE(t.create(width, height));
    t.clear(back);
    t.draw(wholePicture(tex, m, blend));
    return t;
}

// The texel position (u, v) that pixel (x, y) shows of an n-row picture drawn through m.
std::pair<double, double> texelAt(const AffineTransform& m, int n, int x, int y) {
    const double det = double(m.a) * m.d - double(m.b) * m.c;
    const double px = x + 0.5 - m.tx, py = y + 0.5 - m.ty;
    return {(m.d * px - m.c * py) / det, n - (m.a * py - m.b * px) / det};
}

// Draws the whole picture with the opaque blend through an axis-aligned
// transform and compares every drawn pixel with the definition; the number of
// pixels drawn, or -1 after the first that differs (reported).
int drawnAsTheFourTapSum(const PixelBuffer& tex, const AffineTransform& m, int width, int height) {
    const Color4 sentinel{1, 2, 3, 4};
    const RenderTarget t = pictureOver(sentinel, width, height, tex, m, BlendFunc::OPAQUE);
    int drawn = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (t.pixel(x, y) == sentinel) continue;
            ++drawn;
            const double u = (x + 0.5 - m.tx) / m.a, v = tex.height() - (y + 0.5 - m.ty) / m.d;
            if (t.pixel(x, y) != rendertest::fourTapSample(tex, u, v)) {
                ADD_FAILURE() << "at " << x << "," << y;
                return -1;
            }
        }
    return drawn;
}

}  // namespace

TEST(CompositorFastPaths, BlendRunsOfTransparentAndOpaquePixelsEqualTheEquation) {
    // Each pattern is a span; groups of four are skipped or copied only when
    // every pixel in them allows it, so mixed groups, tails and offsets matter.
    const char* patterns[] = {
        "....",
        "####",
        "........####....",
        "...#",
        "#...",
        "###.",
        ".###",
        "aaaa",
        "..a.",
        "###a",
        "hhhh",
        "##h#",
        "..h.",
        "....#",
        "####.",
        "..",
        "##",
        "#",
        ".",
        "e...",
        "###e",
        "....####hh..##a.e",
    };
    for (const char* pattern : patterns) {
        const int n = int(std::strlen(pattern));
        for (int offset = 0; offset < 4; ++offset) {  // the span starting off the group boundary
            std::vector<uint32_t> src(size_t(n + offset)), dst(src.size()), before(src.size());
            for (int i = 0; i < n + offset; ++i) {
                src[size_t(i)] = i < offset ? 0 : sourceOfKind(pattern[i - offset], i);
                before[size_t(i)] = dst[size_t(i)] =
                    packRGBA(uint32_t(i * 11) & 255, 200, uint32_t(i * 3), uint32_t(i * 29) & 255);
            }
            raster::blendPremultipliedSpan(dst.data() + offset, src.data() + offset, n);
            for (int i = 0; i < n + offset; ++i) {
                const uint32_t want = i < offset ? before[size_t(i)]
                                                 : raster::blendPixel(src[size_t(i)], before[size_t(i)],
                                                                      BlendFunc::PREMULTIPLIED);
                ASSERT_EQ(dst[size_t(i)], want) << pattern << " offset " << offset << " pixel " << i;
            }
        }
    }
}

TEST(CompositorFastPaths, TransparentTapsSampleAsTheFourTapSum) {
    // A picture that is mostly empty: blocks, lone texels (one tap of a pair
    // set) and texels with colour but no alpha, which must still be sampled.
    const int n = 32;
    PixelBuffer tex;
    ASSERT_TRUE(tex.allocate(n, n));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            uint32_t p = 0;
            if ((x / 4 + y / 4) % 3 == 0)
                p = packRGBA(uint32_t(x * 8), 100, uint32_t(y * 8), 255);
            else if ((x * 7 + y * 3) % 23 == 0)
                p = packRGBA(40, 30, 20, 60);
            else if ((x + y * 5) % 31 == 0)
                p = packRGBA(2, 0, 1, 0);
            tex.rgba()[size_t(y) * n + size_t(x)] = p;
        }
    // Transforms whose inverse is exact in binary, so the definition below is
    // computed without rounding: shear, scale up, scale down, quarter turn
    // off the pixel grid, mirrored.
    const AffineTransform cases[] = {
        {1, 0.5f, -0.5f, 0.75f, 40, 10}, {2, 0, 0, -2, 3.25f, 90},  {0.5f, 0, 0, -0.5f, 7, 30},
        {0, 1, 1, 0, 5.5f, 3.25f},       {-1.5f, 0, 0, -1, 70, 50},
    };
    const Color4 sentinel{1, 2, 3, 4};
    for (const AffineTransform& m : cases) {
        const RenderTarget t = pictureOver(sentinel, 100, 100, tex, m, BlendFunc::OPAQUE);
        int drawn = 0, empty = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                if (t.pixel(x, y) == sentinel) continue;
                ++drawn;
                const auto [u, v] = texelAt(m, n, x, y);
                const Color4 want = rendertest::fourTapSample(tex, u, v);
                empty += want == Color4::TRANSPARENT;
                ASSERT_EQ(t.pixel(x, y), want) << "case " << &m - cases << " at " << x << "," << y;
            }
        EXPECT_GT(drawn, 200) << "case " << &m - cases;
        EXPECT_GT(empty, 50) << "case " << &m - cases;  // the skipped taps were exercised
    }
}

TEST(CompositorFastPaths, ReadPixelsEqualsTheImageForEveryAlpha) {
    // Opaque and transparent pixels are copied, the others un-premultiplied;
    // rows land rowBytes apart and the padding between them stays untouched.
    RenderTarget t;
    ASSERT_TRUE(t.create(5, 3));
    const Color4 kinds[] = {{10, 20, 30, 255}, {0, 0, 0, 0},         {50, 40, 30, 128}, {1, 0, 0, 0},
                            {0, 0, 0, 1},      {255, 255, 255, 255}, {7, 7, 7, 8}};
    Quad q;
    q.rect = Rect(0, 0, 1, 1);
    q.blend = BlendFunc::OPAQUE;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            q.transform = AffineTransform::translation(float(x), float(y));
            q.color = kinds[(x + y * 5) % 7];
            t.draw(q);
        }
    for (bool topFirst : {true, false}) {
        Image* image = t.readImage(topFirst);
        ASSERT_NE(image, nullptr);
        const size_t rowBytes = 5 * 4 + 6;
        std::vector<uint8_t> out(rowBytes * 3, 0xEE);
        t.readPixels(out.data(), rowBytes, topFirst);
        for (int y = 0; y < 3; ++y) {
            EXPECT_EQ(0, std::memcmp(out.data() + size_t(y) * rowBytes, image->data() + size_t(y) * 20, 20))
                << y;
            for (size_t i = 20; i < rowBytes; ++i) EXPECT_EQ(out[size_t(y) * rowBytes + i], 0xEE);
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(image->pixel(x, y), unpremultiply(t.pixel(x, topFirst ? y : 2 - y)))
                    << x << "," << y;
        }
        image->release();
    }
    AutoreleasePool::instance().drain();
}

TEST(CompositorFastPaths, ModulationSpanMultipliesEveryChannelByTheDefinition) {
    // Every texel value against every vertex value, in each channel position;
    // 255 pixels a span: whole groups of four and a tail.
    constexpr int n = 255;
    uint32_t px[n];
    for (uint32_t v = 0; v < 256; ++v) {
        const uint32_t vertex = packRGBA(v, 255 - v, v ^ 0x5A, (v * 7) & 255);
        for (uint32_t base = 0; base < 256; base += n) {
            for (int i = 0; i < n; ++i) {
                const uint32_t t = (base + uint32_t(i)) & 255;
                px[i] = packRGBA(t, 255 - t, t ^ 0xA5, (t * 3) & 255);
            }
            raster::modulateSpan(px, n, vertex);
            for (int i = 0; i < n; ++i) {
                const uint32_t t = (base + uint32_t(i)) & 255;
                const uint32_t want =
                    packRGBA(mul255(t, v), mul255(255 - t, 255 - v), mul255(t ^ 0xA5, v ^ 0x5A),
                             mul255((t * 3) & 255, (v * 7) & 255));
                ASSERT_EQ(px[i], want) << "texel " << t << " vertex " << v;
            }
        }
    }
}

TEST(CompositorFastPaths, ClearEmptiesAMaskLeftBehindByAnUnfinishedClip) {
    // clear() skips the stencil fill while no mask bit was set since the last
    // one; a clip level that wrote its mask and never ended must still go.
    RenderTarget t;
    ASSERT_TRUE(t.create(8, 8));
    auto maskBytes = [&] {
        int set = 0;
        for (int i = 0; i < 64; ++i) set += t.stencilPlane()[i] != 0;
        return set;
    };
    Quad q;
    q.rect = Rect(0, 0, 4, 4);
    q.transform = AffineTransform::translation(2, 2);
    t.clear(Color4::BLACK);
    ASSERT_TRUE(t.beginClip(1, false));
    t.draw(q);
    EXPECT_EQ(maskBytes(), 16);
    t.beginClipContent();
    t.clear(Color4::BLACK);
    EXPECT_EQ(maskBytes(), 0);
    t.endClip();
    t.clear(Color4::BLACK);
    EXPECT_EQ(maskBytes(), 0);
}

TEST(CompositorFastPaths, ScaledRowsOfEitherFormatSampleAsTheFourTapSum) {
    // Spans along texel rows blend the two rows they read down once per
    // column, then across (RGB565 rows expanded first); the result must be
    // the definition's, for shrinking, growing and mirrored scales, spans that
    // run over the texture's edges (clamped taps) and spans wider than the
    // column sums hold.
    struct Case {
        int w, h;
        AffineTransform m;
    };
    const Case cases[] = {
        {40, 30, {0.875f, 0, 0, -0.875f, 3.25f, 40}},  // the show-all shrink of a frame
        {40, 30, {2, 0, 0, -2, -5.5f, 70}},            // grows, and hangs over the left edge
        {40, 30, {4, 0, 0, -4, 1.75f, 99}},            // a tablet's growth: columns shared
        {40, 30, {-1.5f, 0, 0, -1, 90, 35}},           // mirrored
        {40, 30, {1, 0, 0, -1, 0.5f, 30.25f}},         // unit scale off the texel centres
        {2048, 3, {0.25f, 0, 0, -4, 1.5f, 20}},        // 1024 texels and more under one span
    };
    for (PixelFormat format : {PixelFormat::RGB565, PixelFormat::RGBA8888})
        for (const Case& c : cases) {
            PixelBuffer tex;
            ASSERT_TRUE(tex.allocate(c.w, c.h, format));
            uint32_t seed = 99;
            for (size_t i = 0; i < size_t(c.w) * c.h; ++i) {
                seed = seed * 1664525u + 1013904223u;
                if (format == PixelFormat::RGB565)
                    tex.rgb565()[i] = uint16_t(seed >> 16);
                else
                    tex.rgba()[i] = seed;
            }
            const int drawn = drawnAsTheFourTapSum(tex, c.m, 600, 100);
            EXPECT_GT(drawn, 400) << "case " << &c - cases << " format " << int(format);
        }
}

TEST(CompositorFastPaths, ARepeatedScaledDrawingKeepsItsTexelsUntilThePictureChanges) {
    // The second drawing of a scaled picture keeps its sampled texels and the
    // third takes them from there; each shows the definition's bytes, and once
    // the picture's texels change the next drawing shows the new ones.
    PixelBuffer tex;
    ASSERT_TRUE(tex.allocate(48, 40));
    auto paint = [&](uint32_t seed) {
        for (size_t i = 0; i < 48 * 40; ++i) {
            seed = seed * 1664525u + 1013904223u;
            tex.rgba()[i] = seed;
        }
    };
    const AffineTransform m{2, 0, 0, -2, 3.25f, 90};
    raster::SampleCache& cache = raster::SampleCache::instance();
    cache.clear();
    paint(5);
    for (int drawing = 1; drawing <= 5; ++drawing) {
        if (drawing == 4) paint(6);
        EXPECT_GT(drawnAsTheFourTapSum(tex, m, 110, 100), 7000) << "drawing " << drawing;
        EXPECT_EQ(cache.kept(), drawing == 1 ? 0u : drawing <= 4 ? 1u : 2u) << "drawing " << drawing;
    }
}

TEST(CompositorFastPaths, KeptTexelsStayWithinTheBudget) {
    // Drawings past the budget push out the least recently drawn.
    raster::SampleCache& cache = raster::SampleCache::instance();
    cache.clear();
    PixelBuffer tex;
    ASSERT_TRUE(tex.allocate(16, 16));
    std::fill(tex.rgba(), tex.rgba() + 256, packRGBA(9, 8, 7, 255));
    RenderTarget t;
    ASSERT_TRUE(t.create(512, 512));
    const size_t oneDrawing = 160 * 160 * 4;
    cache.setBudget(3 * oneDrawing);
    for (int i = 0; i < 6; ++i)
        for (int twice = 0; twice < 2; ++twice)
            t.draw(wholePicture(tex, {10, 0, 0, -10, i * 60.f, 200}, BlendFunc::PREMULTIPLIED));
    EXPECT_EQ(cache.kept(), 3u);
    EXPECT_LE(cache.bytes(), 3 * oneDrawing);
    cache.setBudget(raster::SampleCache::kBudgetBytes);
    cache.clear();
}

TEST(CompositorFastPaths, APictureOfTransparentBlackIsSkippedUntilItsPixelsChange) {
    // A window-sized stretch of an empty picture changes nothing and is not
    // drawn; a target's own plane, drawn from as a texture, is looked at anew
    // after every draw into it; colour without alpha still adds; a mask draw
    // still marks every pixel it covers.
    RenderTarget source, t;
    ASSERT_TRUE(source.create(4, 4));
    ASSERT_TRUE(t.create(40, 30));
    const Color4 back{10, 20, 30, 255};
    t.clear(back);
    Quad stretch;
    stretch.transform = {10, 0, 0, -7.5f, 0, 30};
    stretch.rect = Rect(0, 0, 4, 4);
    stretch.texture = &source.colorPlane();
    stretch.texRect = stretch.rect;
    auto drawn = [&] {
        int changed = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) changed += t.pixel(x, y) != back;
        return changed;
    };
    t.draw(stretch);
    EXPECT_EQ(drawn(), 0);
    EXPECT_TRUE(source.colorPlane().allTransparent());

    Quad dot;
    dot.transform = AffineTransform::translation(1, 1);
    dot.rect = Rect(0, 0, 2, 2);
    dot.color = {0, 0, 200, 200};
    source.draw(dot);
    EXPECT_FALSE(source.colorPlane().allTransparent());
    t.draw(stretch);
    EXPECT_GT(drawn(), 200) << "the plane changed since it was last looked at";

    t.clear(back);
    source.clear({1, 0, 0, 0});  // colour without alpha adds under the standard blend
    t.draw(stretch);
    EXPECT_EQ(drawn(), 40 * 30);

    t.clear(back);
    source.clear(Color4::TRANSPARENT);
    ASSERT_TRUE(t.beginClip(1, false));
    t.draw(stretch);
    int marked = 0;
    for (int i = 0; i < 40 * 30; ++i) marked += t.stencilPlane()[i] != 0;
    EXPECT_EQ(marked, 40 * 30);
    t.beginClipContent();
    t.endClip();
}

TEST(CompositorFastPaths, UnitScaleHalfATexelOffSamplesAsTheFourTapSum) {
    // Sprites at half-pixel positions take the mean of two or four texels;
    // the result must be the definition's, for both texel formats, offsets
    // across, down and both, and pictures hanging over the target's and
    // their own edges (clamped taps). 300 texels across: more than one chunk.
    struct Case {
        PixelFormat format;
        float tx, ty;
    };
    const Case cases[] = {
        {PixelFormat::RGBA8888, 3.5f, 40},     {PixelFormat::RGBA8888, 3, 40.5f},
        {PixelFormat::RGBA8888, -6.5f, 35.5f}, {PixelFormat::RGB565, 2.5f, 40},
        {PixelFormat::RGB565, 2, 39.5f},       {PixelFormat::RGB565, 280.5f, 30.5f},
    };
    const int w = 300, h = 20;
    for (const Case& c : cases) {
        PixelBuffer tex;
        ASSERT_TRUE(tex.allocate(w, h, c.format));
        uint32_t seed = 7;
        for (size_t i = 0; i < size_t(w) * h; ++i) {
            seed = seed * 1664525u + 1013904223u;
            if (c.format == PixelFormat::RGB565) {
                tex.rgb565()[i] = uint16_t(seed >> 16);
            } else {
                const uint32_t a = (seed >> 24) % 3 == 0 ? 0 : seed >> 24;
                tex.rgba()[i] = packColor(premultiply(unpackColor((seed & 0xFFFFFFu) | a << 24)));
            }
        }
        const int drawn = drawnAsTheFourTapSum(tex, {1, 0, 0, -1, c.tx, c.ty}, 420, 50);
        EXPECT_GT(drawn, 2000) << "case " << &c - cases;
    }
}

TEST(CompositorFastPaths, OnlyPixelsReachingAPicturesContentAreDrawnAndTheResultIsTheDefinitions) {
    // A mostly empty picture (a patch in its middle) drawn with the standard
    // blend over a background, shrunk, grown, sheared and turned: every pixel
    // is the blend of the four-tap sample with the background, including the
    // ones at the rim of the patch where the filter reaches into it.
    const int n = 64;
    PixelBuffer tex;
    ASSERT_TRUE(tex.allocate(n, n));
    for (int y = 20; y < 41; ++y)
        for (int x = 22; x < 39; ++x)
            tex.rgba()[size_t(y) * n + size_t(x)] = packRGBA(uint32_t(x * 3), 90, uint32_t(y * 5), 200);
    EXPECT_EQ(tex.contentBox(), (PixelRect{22, 20, 39, 41}));
    const AffineTransform cases[] = {
        {1, 0.5f, -0.5f, 0.75f, 40, 10},
        {2, 0, 0, -2, 3.25f, 140},
        {0.5f, 0, 0, -0.5f, 7, 60},
        {0, 1, 1, 0, 5.5f, 3.25f},
        {1, 0, 0, -1, 20.5f, 90.5f},
        // Reduced to between a half and a whole, at odd offsets.
        {0.7f, 0, 0, -0.7f, 9.3f, 70.6f},
        {0.55f, 0, 0, -0.6f, 11.2f, 50.1f},
        {0.9f, 0, 0, -0.8f, 2.7f, 99.9f},
    };
    const Color4 back{30, 60, 90, 255};
    for (const AffineTransform& m : cases) {
        const RenderTarget t = pictureOver(back, 150, 150, tex, m, BlendFunc::PREMULTIPLIED);
        int changed = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 150; ++x) {
                const auto [u, v] = texelAt(m, n, x, y);
                const uint32_t want = raster::blendPixel(packColor(rendertest::fourTapSample(tex, u, v)),
                                                         packColor(back), BlendFunc::PREMULTIPLIED);
                changed += t.pixel(x, y) != back;
                ASSERT_EQ(packColor(t.pixel(x, y)), want) << "case " << &m - cases << " at " << x << "," << y;
            }
        EXPECT_GT(changed, 50) << "case " << &m - cases;
    }
}
