// The main frame of a busy screen composited by our compositor and, side by
// side, the same sprites by pixman: 1136×768, an opaque RGB565 background,
// 30 soft-edged RGBA sprites (a third plain, a third scaled, a third
// rotated), a dimming colour layer and a label. Goal: ≤ 5 ms a frame on one
// core (project goal ≤ 2 ms). Also the picture work around it: decoding a
// frame-sized PNG or JPEG (≤ 30 ms) and reading a target back to encode it.

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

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

void composeOurs(RenderTarget& target, DrawList& list) {
    const Scene& s = scene();
    list.reset();
    list.clear(Color4::BLACK);
    Quad bg;
    bg.transform = {1, 0, 0, -1, 0, kH};
    bg.rect = Rect(0, 0, kW, kH);
    bg.texture = &s.background;
    bg.texRect = bg.rect;
    list.quad(bg);
    for (const Placed& p : s.sprites) list.quad(s.spriteQuad(p));
    Quad veil;
    veil.transform = {1, 0, 0, -1, 0, kH};
    veil.rect = s.veilRect;
    veil.color = s.veil;
    list.quad(veil);
    list.quad(s.label.quad(s.labelTransform(), s.labelColor));
    list.executeOn(target);
}

// pixman's side of the same frame.
struct PixmanFrame {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t(kW) * kH);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8b8g8r8, kW, kH, pixels.data(), kW * 4);
    pixman_image_t* bg;
    std::vector<pixman_image_t*> textures;
    pixman_image_t* label = nullptr;
    pixman_image_t* labelColor;
    pixman_image_t* veil;

    PixmanFrame() {
        const Scene& s = scene();
        bg = pixman_image_create_bits(
            PIXMAN_r5g6b5, kW, kH,
            const_cast<uint32_t*>(reinterpret_cast<const uint32_t*>(s.background.rgb565())), kW * 2);
        for (const PixelBuffer& t : s.textures) {
            pixman_image_t* img = pixman_image_create_bits(PIXMAN_a8b8g8r8, t.width(), t.height(),
                                                           const_cast<uint32_t*>(t.rgba()), t.width() * 4);
            pixman_image_set_filter(img, PIXMAN_FILTER_BILINEAR, nullptr, 0);
            textures.push_back(img);
        }
        if (!s.label.coverage.empty())
            label = pixman_image_create_bits(
                PIXMAN_a8b8g8r8, s.label.coverage.width(), s.label.coverage.height(),
                const_cast<uint32_t*>(s.label.coverage.rgba()), s.label.coverage.width() * 4);
        const Color4 c = s.labelColor, v = s.veil;
        pixman_color_t lc{uint16_t(c.r * 257), uint16_t(c.g * 257), uint16_t(c.b * 257), uint16_t(c.a * 257)};
        pixman_color_t vc{uint16_t(v.r * 257), uint16_t(v.g * 257), uint16_t(v.b * 257), uint16_t(v.a * 257)};
        labelColor = pixman_image_create_solid_fill(&lc);
        veil = pixman_image_create_solid_fill(&vc);
    }
    ~PixmanFrame() {
        for (pixman_image_t* t : textures) pixman_image_unref(t);
        if (label) pixman_image_unref(label);
        pixman_image_unref(labelColor);
        pixman_image_unref(veil);
        pixman_image_unref(bg);
        pixman_image_unref(dst);
    }

    void compose() {
        const Scene& s = scene();
        pixman_image_composite32(PIXMAN_OP_SRC, bg, nullptr, dst, 0, 0, 0, 0, 0, 0, kW, kH);
        for (const Placed& p : s.sprites) {
            const PixelBuffer& t = s.textures[p.texture];
            // pixman maps destination pixels to source texels: the inverse of
            // quad → target, with the quad's y-up rows flipped to texel rows.
            const AffineTransform m = p.transform * AffineTransform{1, 0, 0, -1, 0, float(t.height())};
            const AffineTransform inv = m.inverse();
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
            pixman_image_set_transform(textures[p.texture], &xf);
            const Rect box = m.apply(Rect(0, 0, float(t.width()), float(t.height())));
            const int x0 = std::max(0, int(std::floor(box.getMinX()))),
                      y0 = std::max(0, int(std::floor(box.getMinY())));
            const int x1 = std::min(kW, int(std::ceil(box.getMaxX()))),
                      y1 = std::min(kH, int(std::ceil(box.getMaxY())));
            if (x1 <= x0 || y1 <= y0) continue;
            pixman_image_composite32(PIXMAN_OP_OVER, textures[p.texture], nullptr, dst, x0, y0, 0, 0, x0, y0,
                                     x1 - x0, y1 - y0);
        }
        pixman_image_composite32(PIXMAN_OP_OVER, veil, nullptr, dst, 0, 0, 0, 0, 0,
                                 kH - int(s.veilRect.size.height), kW, int(s.veilRect.size.height));
        if (label)
            pixman_image_composite32(PIXMAN_OP_OVER, labelColor, label, dst, 0, 0, 0, 0, 368 + s.label.left,
                                     300 + s.label.top, s.label.coverage.width(), s.label.coverage.height());
    }
};

void BM_MainFrameOurs(benchmark::State& state) {
    RenderTarget target;
    target.create(kW, kH);
    DrawList list;
    for (auto _ : state) {
        composeOurs(target, list);
        benchmark::DoNotOptimize(target.colorPlane().rgba());
    }
}
BENCHMARK(BM_MainFrameOurs)->Unit(benchmark::kMillisecond);

void BM_MainFramePixman(benchmark::State& state) {
    PixmanFrame frame;
    for (auto _ : state) {
        frame.compose();
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_MainFramePixman)->Unit(benchmark::kMillisecond);

// Both in one run, alternating, with their times and ratio as counters.
void BM_MainFrameOursVersusPixman(benchmark::State& state) {
    RenderTarget target;
    target.create(kW, kH);
    DrawList list;
    PixmanFrame frame;
    using Clock = std::chrono::steady_clock;
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        composeOurs(target, list);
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
}
BENCHMARK(BM_MainFrameOursVersusPixman)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Cost per covered pixel of one 256×256 soft sprite on each sampling path.
void spritePath(benchmark::State& state, const AffineTransform& m) {
    RenderTarget target;
    target.create(kW, kH);
    Quad q = scene().spriteQuad({3, m});
    for (auto _ : state) target.draw(q);
    const double area = std::fabs(double(m.a) * m.d - double(m.b) * m.c) * 256 * 256;
    state.counters["ns_per_px"] =
        benchmark::Counter(area, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SpriteAligned(benchmark::State& s) {
    spritePath(s, {1, 0, 0, -1, 100, 400});
}
void BM_SpriteScaled(benchmark::State& s) {
    spritePath(s, {1.3f, 0, 0, -1.2f, 100.3f, 400});
}
void BM_SpriteRotated(benchmark::State& s) {
    spritePath(s, {0.8775826f, -0.4794255f, 0.4794255f, 0.8775826f, 300, 300});
}
void BM_SpriteHalfTexelOff(benchmark::State& s) {
    spritePath(s, {1, 0, 0, -1, 100.5f, 400.5f});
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
        std::vector<uint8_t> px(size_t(kW) * kH * 4);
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
    composeOurs(target, list);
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
