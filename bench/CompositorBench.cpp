// The main frame of a busy screen composited by our compositor and, side by
// side, the same sprites by pixman: 1136×768, an opaque RGB565 background,
// 30 soft-edged RGBA sprites (a third plain, a third scaled, a third
// rotated), a dimming colour layer and a label; and the same scene shown
// whole in a 2732×2048 frame, every picture drawn scaled, as on a tablet.
// Goal: ≤ 5 ms a frame on one core at 1136×768 (project goal ≤ 2 ms), at
// most pixman's time at either size; the frame's memcpy is timed beside
// them. Also the picture work around it: decoding a
// frame-sized PNG or JPEG (≤ 30 ms) and reading a target back to encode it.

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "FrameMemcpy.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PixelMath.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

constexpr int kW = 1136, kH = 768;

struct Placed {
    int texture;
    AffineTransform transform;  // node space (y-up) → target pixels
};

struct Scene {
    PixelBuffer background;
    std::vector<PixelBuffer> textures;
    std::vector<Placed> sprites;
    TextBitmap label;
    Color4 labelColor = TextLayout::vertexColor({0, 0, 139, 255}, Color3::WHITE, 255);
    Color4 veil = vertexColor(Color3::BLACK, 130);
    Rect veilRect{0, 0, kW, kH / 3.f};

    Scene() {
        background.allocate(kW, kH, PixelFormat::RGB565);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                background.rgb565()[size_t(y) * kW + x] = packRGB565(x * 255 / kW, y * 255 / kH, 128);
        // Soft discs of four sizes.
        for (int size : {64, 128, 192, 256}) {
            PixelBuffer t;
            t.allocate(size, size);
            const float r = size / 2.f;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
                    const int a = d >= 1 ? 0 : d < 0.8f ? 255 : int((1 - d) / 0.2f * 255);
                    t.rgba()[size_t(y) * size + x] =
                        packColor(premultiply({uint8_t(x), uint8_t(200), uint8_t(y), uint8_t(a)}));
                }
            textures.push_back(std::move(t));
        }
        uint32_t seed = 12345;
        auto next = [&](uint32_t n) {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 8) % n;
        };
        for (int i = 0; i < 30; ++i) {
            const int tex = int(next(4));
            const float px = float(next(kW)), py = float(next(kH));
            const float half = textures[tex].width() / 2.f;
            AffineTransform local = AffineTransform::translation(-half, -half);
            if (i % 3 == 1)
                local = AffineTransform::scale(0.6f + next(100) / 100.f, 0.6f + next(100) / 100.f) * local;
            if (i % 3 == 2) {
                const float a = float(next(360)) * 3.14159265f / 180;
                local = AffineTransform{std::cos(a), -std::sin(a), std::sin(a), std::cos(a), 0, 0} * local;
            }
            // Node at (px, py) y-up, then into the target (y down).
            sprites.push_back({tex, AffineTransform{1, 0, 0, -1, 0, kH} *
                                        AffineTransform::translation(std::round(px), std::round(py)) *
                                        local});
        }
        if (Font* font = Font::load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))
            label = TextLayout::render(*font, "Do you want to start over with a new game?",
                                       {32, {400, 160}, TextHAlign::CENTER, TextVAlign::CENTER});
    }

    Quad spriteQuad(const Placed& p) const {
        const PixelBuffer& t = textures[p.texture];
        Quad q;
        q.transform = p.transform;
        q.rect = Rect(0, 0, float(t.width()), float(t.height()));
        q.texture = &t;
        q.texRect = q.rect;
        return q;
    }
    AffineTransform labelTransform() const { return AffineTransform{1, 0, 0, -1, 368, kH - 300}; }
};

const Scene& scene() {
    static const Scene* s = new Scene;
    return *s;
}

// The scene's pixels (y down) into a frame of the given size, shown whole
// and centred as the game's screen fit shows its design area: 1136×768 is
// the scene itself, a tablet's frame draws every picture scaled.
struct Frame {
    int width, height;
    AffineTransform fromScene;

    Frame(int w, int h) : width(w), height(h) {
        const float s = std::min(float(width) / kW, float(height) / kH);
        fromScene = {s, 0, 0, s, (width - kW * s) / 2, (height - kH * s) / 2};
    }
    explicit Frame(const benchmark::State& state) : Frame(int(state.range(0)), int(state.range(1))) {}
};

void composeOurs(const Frame& f, RenderTarget& target, DrawList& list) {
    const Scene& s = scene();
    list.reset();
    list.clear(Color4::BLACK);
    Quad bg;
    bg.transform = f.fromScene * AffineTransform{1, 0, 0, -1, 0, kH};
    bg.rect = Rect(0, 0, kW, kH);
    bg.texture = &s.background;
    bg.texRect = bg.rect;
    list.quad(bg);
    for (const Placed& p : s.sprites) {
        Quad q = s.spriteQuad(p);
        q.transform = f.fromScene * q.transform;
        list.quad(q);
    }
    Quad veil;
    veil.transform = f.fromScene * AffineTransform{1, 0, 0, -1, 0, kH};
    veil.rect = s.veilRect;
    veil.color = s.veil;
    list.quad(veil);
    list.quad(s.label.quad(f.fromScene * s.labelTransform(), s.labelColor));
    list.executeOn(target);
}

// pixman's side of the same frame.
struct PixmanFrame {
    Frame f;
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t(f.width) * f.height);
    pixman_image_t* dst =
        pixman_image_create_bits(PIXMAN_a8b8g8r8, f.width, f.height, pixels.data(), f.width * 4);
    pixman_image_t* bg;
    std::vector<pixman_image_t*> textures;
    pixman_image_t* label = nullptr;
    pixman_image_t* labelColor;
    pixman_image_t* veil;
    pixman_image_t* black;

    explicit PixmanFrame(const Frame& frame) : f(frame) {
        const Scene& s = scene();
        bg = pixman_image_create_bits(
            PIXMAN_r5g6b5, kW, kH,
            const_cast<uint32_t*>(reinterpret_cast<const uint32_t*>(s.background.rgb565())), kW * 2);
        // Drawn unscaled, the background is a plain copy for pixman too.
        if (f.fromScene.a != 1) pixman_image_set_filter(bg, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        for (const PixelBuffer& t : s.textures) {
            pixman_image_t* img = pixman_image_create_bits(PIXMAN_a8b8g8r8, t.width(), t.height(),
                                                           const_cast<uint32_t*>(t.rgba()), t.width() * 4);
            pixman_image_set_filter(img, PIXMAN_FILTER_BILINEAR, nullptr, 0);
            textures.push_back(img);
        }
        if (!s.label.coverage.empty()) {
            label = pixman_image_create_bits(
                PIXMAN_a8b8g8r8, s.label.coverage.width(), s.label.coverage.height(),
                const_cast<uint32_t*>(s.label.coverage.rgba()), s.label.coverage.width() * 4);
            pixman_image_set_filter(label, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        }
        const Color4 c = s.labelColor, v = s.veil;
        pixman_color_t lc{uint16_t(c.r * 257), uint16_t(c.g * 257), uint16_t(c.b * 257), uint16_t(c.a * 257)};
        pixman_color_t vc{uint16_t(v.r * 257), uint16_t(v.g * 257), uint16_t(v.b * 257), uint16_t(v.a * 257)};
        pixman_color_t bc{0, 0, 0, 0xFFFF};
        labelColor = pixman_image_create_solid_fill(&lc);
        veil = pixman_image_create_solid_fill(&vc);
        black = pixman_image_create_solid_fill(&bc);
    }
    ~PixmanFrame() {
        for (pixman_image_t* t : textures) pixman_image_unref(t);
        if (label) pixman_image_unref(label);
        pixman_image_unref(labelColor);
        pixman_image_unref(veil);
        pixman_image_unref(black);
        pixman_image_unref(bg);
        pixman_image_unref(dst);
    }
    PixmanFrame(const PixmanFrame&) = delete;
    PixmanFrame& operator=(const PixmanFrame&) = delete;

    // The texels of `mapped` (src or mask, w × h, rows down) drawn through
    // texelToFrame: pixman maps destination pixels to texels, the inverse.
    void composite(pixman_op_t op, pixman_image_t* src, pixman_image_t* mask, pixman_image_t* mapped,
                   const AffineTransform& texelToFrame, int w, int h) {
        const AffineTransform inv = texelToFrame.inverse();
        pixman_f_transform ft;
        pixman_f_transform_init_identity(&ft);
        ft.m[0][0] = inv.a;
        ft.m[0][1] = inv.c;
        ft.m[0][2] = inv.tx;
        ft.m[1][0] = inv.b;
        ft.m[1][1] = inv.d;
        ft.m[1][2] = inv.ty;
        pixman_transform xf;
        pixman_transform_from_pixman_f_transform(&xf, &ft);
        pixman_image_set_transform(mapped, &xf);
        const Rect box = texelToFrame.apply(Rect(0, 0, float(w), float(h)));
        const int x0 = std::max(0, int(std::floor(box.getMinX()))),
                  y0 = std::max(0, int(std::floor(box.getMinY())));
        const int x1 = std::min(f.width, int(std::ceil(box.getMaxX()))),
                  y1 = std::min(f.height, int(std::ceil(box.getMaxY())));
        if (x1 <= x0 || y1 <= y0) return;
        pixman_image_composite32(op, src, mask, dst, x0, y0, x0, y0, x0, y0, x1 - x0, y1 - y0);
    }

    void compose() {
        const Scene& s = scene();
        // Black bars where the scene leaves the frame uncovered.
        if (f.fromScene.tx > 0 || f.fromScene.ty > 0)
            pixman_image_composite32(PIXMAN_OP_SRC, black, nullptr, dst, 0, 0, 0, 0, 0, 0, f.width, f.height);
        composite(PIXMAN_OP_SRC, bg, nullptr, bg, f.fromScene, kW, kH);
        for (const Placed& p : s.sprites) {
            const PixelBuffer& t = s.textures[p.texture];
            // Quad → scene with the quad's y-up rows flipped to texel rows.
            const AffineTransform m =
                f.fromScene * p.transform * AffineTransform{1, 0, 0, -1, 0, float(t.height())};
            composite(PIXMAN_OP_OVER, textures[p.texture], nullptr, textures[p.texture], m, t.width(),
                      t.height());
        }
        const Rect v = f.fromScene.apply(Rect(0, kH - s.veilRect.size.height, kW, s.veilRect.size.height));
        pixman_image_composite32(PIXMAN_OP_OVER, veil, nullptr, dst, 0, 0, 0, 0,
                                 int(std::lround(v.getMinX())), int(std::lround(v.getMinY())),
                                 int(std::lround(v.size.width)), int(std::lround(v.size.height)));
        if (label)
            composite(PIXMAN_OP_OVER, labelColor, label, label,
                      f.fromScene * AffineTransform::translation(368.f + s.label.left, 300.f + s.label.top),
                      s.label.coverage.width(), s.label.coverage.height());
    }
};

void frameSizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h"})->Args({kW, kH})->Args({2732, 2048})->Unit(benchmark::kMillisecond);
}

void BM_MainFrameOurs(benchmark::State& state) {
    const Frame f(state);
    RenderTarget target;
    target.create(f.width, f.height);
    DrawList list;
    for (auto _ : state) {
        composeOurs(f, target, list);
        benchmark::DoNotOptimize(target.colorPlane().rgba());
    }
}
BENCHMARK(BM_MainFrameOurs)->Apply(frameSizes);

void BM_MainFramePixman(benchmark::State& state) {
    PixmanFrame frame{Frame(state)};
    for (auto _ : state) {
        frame.compose();
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_MainFramePixman)->Apply(frameSizes);

// Both in one run, alternating, with their times and ratio as counters, and
// the frame's memcpy.
void BM_MainFrameOursVersusPixman(benchmark::State& state) {
    const Frame f(state);
    RenderTarget target;
    target.create(f.width, f.height);
    DrawList list;
    PixmanFrame frame(f);
    using Clock = std::chrono::steady_clock;
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        composeOurs(f, target, list);
        auto t1 = Clock::now();
        frame.compose();
        auto t2 = Clock::now();
        ours += std::chrono::duration<double, std::milli>(t1 - t0).count();
        theirs += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = ours / n;
    state.counters["pixman_ms"] = theirs / n;
    state.counters["ours_per_pixman"] = theirs > 0 ? ours / theirs : 0;
    state.counters["memcpy_ms"] = frameMemcpyMs(target);
}
BENCHMARK(BM_MainFrameOursVersusPixman)->Apply(frameSizes);

}  // namespace

namespace {

// Cost per covered pixel of one 256×256 soft sprite on each sampling path.
// Sampled paths (`moving`) shift by a 1/4096 pixel each draw, so the
// compositor samples every drawing anew instead of keeping the texels of one
// that repeats.
void spritePath(benchmark::State& state, const AffineTransform& m, bool moving) {
    RenderTarget target;
    target.create(kW, kH);
    Quad q = scene().spriteQuad({3, m});
    static int step = 0;  // on from the last run: no shift comes back soon
    for (auto _ : state) {
        if (moving) q.transform.tx = m.tx + float(step++ % 4096) / 4096;
        target.draw(q);
    }
    const double area = std::fabs(double(m.a) * m.d - double(m.b) * m.c) * 256 * 256;
    state.counters["ns_per_px"] =
        benchmark::Counter(area, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SpriteAligned(benchmark::State& s) {
    spritePath(s, {1, 0, 0, -1, 100, 400}, false);
}
void BM_SpriteScaled(benchmark::State& s) {
    spritePath(s, {1.3f, 0, 0, -1.2f, 100.3f, 400}, true);
}
void BM_SpriteRotated(benchmark::State& s) {
    spritePath(s, {0.8775826f, -0.4794255f, 0.4794255f, 0.8775826f, 300, 300}, true);
}
void BM_SpriteHalfTexelOff(benchmark::State& s) {
    spritePath(s, {1, 0, 0, -1, 100.5f, 400.5f}, false);
}
BENCHMARK(BM_SpriteAligned);
BENCHMARK(BM_SpriteHalfTexelOff);
BENCHMARK(BM_SpriteScaled);
BENCHMARK(BM_SpriteRotated);

}  // namespace

namespace {

// A 1136×768 picture with smooth colour and soft alpha, as the game's
// backgrounds and "temp.png" are.
Image* framePicture() {
    static Image* image = [] {
        PictureBytes px(size_t(kW) * kH * 4);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                uint8_t* p = &px[(size_t(y) * kW + x) * 4];
                p[0] = uint8_t(x * 255 / kW);
                p[1] = uint8_t(y * 255 / kH);
                p[2] = uint8_t((x + y) & 255);
                p[3] = uint8_t(std::min(255, 64 + (x ^ y) % 192));
            }
        return Image::newWithPixels(kW, kH, std::move(px), false, true);
    }();
    return image;
}

void decodeLoop(benchmark::State& state, const std::vector<uint8_t>& bytes) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Image::loadData(bytes.data(), bytes.size()));
        AutoreleasePool::instance().drain();
    }
}

void BM_DecodePngFrame(benchmark::State& state) {
    decodeLoop(state, framePicture()->encodePng(true));
}
BENCHMARK(BM_DecodePngFrame)->Unit(benchmark::kMillisecond);

void BM_DecodeJpegFrame(benchmark::State& state) {
    decodeLoop(state, framePicture()->encodeJpeg());
}
BENCHMARK(BM_DecodeJpegFrame)->Unit(benchmark::kMillisecond);

// The "temp.png" and album steps: read a target back and encode it.
template <class Encode>
void readBackLoop(benchmark::State& state, Encode encode) {
    RenderTarget target;
    target.create(kW, kH);
    DrawList list;
    composeOurs(Frame(kW, kH), target, list);
    for (auto _ : state) {
        Image* img = target.readImage();
        benchmark::DoNotOptimize(encode(*img));
        img->release();
    }
}

void BM_ReadBackAndEncodePng(benchmark::State& state) {
    readBackLoop(state, [](const Image& img) { return img.encodePng(true); });
}
BENCHMARK(BM_ReadBackAndEncodePng)->Unit(benchmark::kMillisecond);

void BM_ReadBackAndEncodeJpeg(benchmark::State& state) {
    readBackLoop(state, [](const Image& img) { return img.encodeJpeg(); });
}
BENCHMARK(BM_ReadBackAndEncodeJpeg)->Unit(benchmark::kMillisecond);

}  // namespace
