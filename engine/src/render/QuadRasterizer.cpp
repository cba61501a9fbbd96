#include "QuadRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "SampleCache.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PixelMath.h"

namespace engine::raster {
namespace {

// Geometry: vertices snapped to 1/256 pixel, so edge functions are exact
// integers and neighbouring quads that share vertices share their edge.
constexpr int64_t kSub = 256;
constexpr double kCoordLimit = double(int64_t(1) << 28);
// Texel coordinates: 32 fractional bits.
constexpr int64_t kOne = int64_t(1) << 32;
constexpr int64_t kHalf = kOne / 2;
constexpr double kStepLimit = 65536.0;
constexpr double kCoordLimitTexel = double(1 << 24);
constexpr int kChunk = 256;

int64_t floorDiv(int64_t a, int64_t b) {  // b > 0
    int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}
int64_t ceilDiv(int64_t a, int64_t b) {
    return -floorDiv(-a, b);
}

int64_t toFixed(double v, double limit) {
    return std::isfinite(v) ? static_cast<int64_t>(std::llround(std::clamp(v, -limit, limit) * kOne)) : 0;
}

// RGB565 to packed RGBA8888 by bit replication, from the high and low byte.
struct Rgb565Tables {
    std::array<uint32_t, 256> hi{}, lo{};
    Rgb565Tables() {
        for (uint32_t v = 0; v < 256; ++v) {
            uint32_t r5 = v >> 3, g3hi = v & 7;
            hi[v] = (r5 << 3 | r5 >> 2) | (g3hi << 5 | (g3hi >> 1)) << 8 | 0xFF000000u;
            uint32_t g3lo = v >> 5, b5 = v & 31;
            lo[v] = (g3lo << 2) << 8 | (b5 << 3 | b5 >> 2) << 16;
        }
    }
};
const Rgb565Tables kRgb565;

inline uint32_t expand565(uint16_t p) {
    return kRgb565.hi[p >> 8] | kRgb565.lo[p & 0xFF];
}

struct TexView {
    const uint32_t* rgba = nullptr;
    const uint16_t* rgb565 = nullptr;
    int width = 0;
    int height = 0;
};

template <bool k565>
inline uint32_t fetch(const TexView& t, int x, int y) {
    size_t i = size_t(y) * t.width + x;
    if constexpr (k565)
        return expand565(t.rgb565[i]);
    else
        return t.rgba[i];
}

inline int clampIndex(int64_t v, int size) {
    return static_cast<int>(std::clamp<int64_t>(v, 0, size - 1));
}

inline uint64_t laneRB(uint32_t p) {
    return (p & 0xFFu) | uint64_t(p & 0xFF0000u) << 16;
}
inline uint64_t laneGA(uint32_t p) {
    return (p >> 8 & 0xFFu) | uint64_t(p >> 24) << 32;
}

// Per channel (Σ w·t + 32768) >> 16, two channels per 64-bit word.
inline uint32_t bilinearScalar(uint32_t t00, uint32_t t10, uint32_t t01, uint32_t t11, uint32_t fx,
                               uint32_t fy) {
    const uint64_t w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy, w11 = fx * fy;
    constexpr uint64_t kRound = 0x0000800000008000ull;
    uint64_t rb = laneRB(t00) * w00 + laneRB(t10) * w10 + laneRB(t01) * w01 + laneRB(t11) * w11 + kRound;
    uint64_t ga = laneGA(t00) * w00 + laneGA(t10) * w10 + laneGA(t01) * w01 + laneGA(t11) * w11 + kRound;
    return uint32_t(rb >> 16 & 0xFF) | uint32_t(ga >> 16 & 0xFF) << 8 | uint32_t(rb >> 48 & 0xFF) << 16 |
           uint32_t(ga >> 48 & 0xFF) << 24;
}

#if defined(__SSE2__)
// The same sum as bilinearScalar, factored as rows: (256 − fy)·top + fy·bottom
// with top = (256 − fx)·t00 + fx·t10 (at most 65280, so 16-bit lanes hold it
// exactly) and the vertical products taken at 32 bits.
// Lanes 0-3 = a, lanes 4-7 = b.
inline __m128i splatPair(uint32_t a, uint32_t b) {
    const __m128i v = _mm_cvtsi32_si128(int(b << 16 | a));
    const __m128i ab = _mm_unpacklo_epi16(v, v);
    return _mm_unpacklo_epi32(ab, ab);
}

inline uint32_t bilinear(uint32_t t00, uint32_t t10, uint32_t t01, uint32_t t11, uint32_t fx, uint32_t fy) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i wx = splatPair(256 - fx, fx);
    __m128i top = _mm_unpacklo_epi8(_mm_cvtsi64_si128(int64_t(uint64_t(t10) << 32 | t00)), zero);
    __m128i bottom = _mm_unpacklo_epi8(_mm_cvtsi64_si128(int64_t(uint64_t(t11) << 32 | t01)), zero);
    top = _mm_mullo_epi16(top, wx);
    bottom = _mm_mullo_epi16(bottom, wx);
    top = _mm_add_epi16(top, _mm_srli_si128(top, 8));
    bottom = _mm_add_epi16(bottom, _mm_srli_si128(bottom, 8));
    const __m128i rows = _mm_unpacklo_epi64(top, bottom);
    const __m128i wy = splatPair(256 - fy, fy);
    const __m128i lo = _mm_mullo_epi16(rows, wy), hi = _mm_mulhi_epu16(rows, wy);
    __m128i sum = _mm_add_epi32(_mm_unpacklo_epi16(lo, hi), _mm_unpackhi_epi16(lo, hi));
    sum = _mm_srli_epi32(_mm_add_epi32(sum, _mm_set1_epi32(32768)), 16);
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(sum, zero), zero)));
}
// The vertical step of one pixel: rows = [top (4 lanes), bottom (4 lanes)],
// wy = [256 − fy (4 lanes), fy (4 lanes)].
inline __m128i verticalSum(__m128i rows, __m128i wy) {
    const __m128i lo = _mm_mullo_epi16(rows, wy), hi = _mm_mulhi_epu16(rows, wy);
    const __m128i sum = _mm_add_epi32(_mm_unpacklo_epi16(lo, hi), _mm_unpackhi_epi16(lo, hi));
    return _mm_srli_epi32(_mm_add_epi32(sum, _mm_set1_epi32(32768)), 16);
}

// Two RGBA8888 pixels at once, their taps read straight from the rows:
// texel index ia (and ia + 1, ia + w, ia + w + 1) for the first, ib for the second.
inline void bilinearPair(const uint32_t* px, size_t w, size_t ia, uint32_t fxa, uint32_t fya, size_t ib,
                         uint32_t fxb, uint32_t fyb, uint32_t* out) {
    const __m128i zero = _mm_setzero_si128();
    auto load2 = [&](size_t i) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(px + i)); };
    const __m128i ta = load2(ia), ba = load2(ia + w), tb = load2(ib), bb = load2(ib + w);
    // Four equal taps blend to themselves exactly (flat areas and the empty
    // margins of a picture): both pixels so, they are their first taps.
    const __m128i firstRows = _mm_unpacklo_epi64(ta, tb), secondRows = _mm_unpacklo_epi64(ba, bb);
    const __m128i across = _mm_shuffle_epi32(firstRows, _MM_SHUFFLE(2, 3, 0, 1));
    const __m128i equal =
        _mm_and_si128(_mm_cmpeq_epi32(firstRows, secondRows), _mm_cmpeq_epi32(firstRows, across));
    if (_mm_movemask_epi8(equal) == 0xFFFF) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out),
                         _mm_shuffle_epi32(firstRows, _MM_SHUFFLE(3, 2, 2, 0)));
        return;
    }
    // All four weight pairs from one register: lanes 256 − (fxa, fxb, fya, fyb), then fxa, fxb, fya, fyb.
    const __m128i f =
        _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(fxb << 16 | fxa)), _mm_cvtsi32_si128(int(fyb << 16 | fya)));
    const __m128i weights = _mm_unpacklo_epi64(_mm_sub_epi16(_mm_set1_epi16(256), f), f);
    const __m128i wxa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(weights, 0x00), 0x00);
    const __m128i wxb = _mm_shufflehi_epi16(_mm_shufflelo_epi16(weights, 0x55), 0x55);
    __m128i topA = _mm_mullo_epi16(_mm_unpacklo_epi8(ta, zero), wxa);
    __m128i botA = _mm_mullo_epi16(_mm_unpacklo_epi8(ba, zero), wxa);
    __m128i topB = _mm_mullo_epi16(_mm_unpacklo_epi8(tb, zero), wxb);
    __m128i botB = _mm_mullo_epi16(_mm_unpacklo_epi8(bb, zero), wxb);
    // Horizontal sums: lanes 0-3 of topA + lanes 4-7, and so on.
    const __m128i tops = _mm_add_epi16(_mm_unpacklo_epi64(topA, topB), _mm_unpackhi_epi64(topA, topB));
    const __m128i bots = _mm_add_epi16(_mm_unpacklo_epi64(botA, botB), _mm_unpackhi_epi64(botA, botB));
    const __m128i sumA = verticalSum(_mm_unpacklo_epi64(tops, bots),
                                     _mm_shufflehi_epi16(_mm_shufflelo_epi16(weights, 0xAA), 0xAA));
    const __m128i sumB = verticalSum(_mm_unpackhi_epi64(tops, bots),
                                     _mm_shufflehi_epi16(_mm_shufflelo_epi16(weights, 0xFF), 0xFF));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(_mm_packs_epi32(sumA, sumB), zero));
}
#else
inline uint32_t bilinear(uint32_t t00, uint32_t t10, uint32_t t01, uint32_t t11, uint32_t fx, uint32_t fy) {
    return bilinearScalar(t00, t10, t01, t11, fx, fy);
}
#endif

// u − 0.5 rounded to 1/256: whole texel (q >> 8) and fraction (q & 255).
inline int64_t quantise(int64_t u) {
    return (u - kHalf + (int64_t(1) << 23)) >> 24;
}

// The four texels around (x0, y0), already inside the texture, blended.
template <bool k565>
inline uint32_t bilinearAt(const TexView& t, int xa, int xb, int ya, int yb, uint32_t fx, uint32_t fy) {
    const uint32_t t00 = fetch<k565>(t, xa, ya);
    if ((fx | fy) == 0) return t00;
    const uint32_t t10 = fetch<k565>(t, xb, ya), t01 = fetch<k565>(t, xa, yb), t11 = fetch<k565>(t, xb, yb);
    // Equal neighbours (flat or transparent areas) blend to themselves exactly.
    if (t00 == t10 && t00 == t01 && t00 == t11) return t00;
    return bilinear(t00, t10, t01, t11, fx, fy);
}

template <bool k565>
void sampleClamped(uint32_t* out, int n, const TexView& t, int64_t u, int64_t v, int64_t du, int64_t dv) {
    for (int i = 0; i < n; ++i, u += du, v += dv) {
        const int64_t qu = quantise(u), qv = quantise(v);
        const int64_t x0 = qu >> 8, y0 = qv >> 8;
        out[i] = bilinearAt<k565>(t, clampIndex(x0, t.width), clampIndex(x0 + 1, t.width),
                                  clampIndex(y0, t.height), clampIndex(y0 + 1, t.height), uint32_t(qu & 255),
                                  uint32_t(qv & 255));
    }
}

// Every tap inside the texture: no clamping.
template <bool k565>
void sampleInside(uint32_t* out, int n, const TexView& t, int64_t u, int64_t v, int64_t du, int64_t dv) {
    // Locals: the stores to out[] could otherwise alias the view's fields.
    const size_t w = size_t(t.width);
    const uint32_t* rgba = t.rgba;
    const uint16_t* rgb565 = t.rgb565;
    auto at = [&](size_t i) -> uint32_t {
        if constexpr (k565)
            return expand565(rgb565[i]);
        else
            return rgba[i];
    };
    int i = 0;
#if defined(__SSE2__)
    if constexpr (!k565) {
        for (; i + 2 <= n; i += 2, u += 2 * du, v += 2 * dv) {
            const int64_t qua = quantise(u), qva = quantise(v), qub = quantise(u + du),
                          qvb = quantise(v + dv);
            bilinearPair(rgba, w, size_t(qva >> 8) * w + size_t(qua >> 8), uint32_t(qua & 255),
                         uint32_t(qva & 255), size_t(qvb >> 8) * w + size_t(qub >> 8), uint32_t(qub & 255),
                         uint32_t(qvb & 255), out + i);
        }
    }
#endif
    for (; i < n; ++i, u += du, v += dv) {
        const int64_t qu = quantise(u), qv = quantise(v);
        const size_t i00 = size_t(qv >> 8) * w + size_t(qu >> 8);
        const uint32_t fx = uint32_t(qu & 255), fy = uint32_t(qv & 255);
        const uint32_t t00 = at(i00);
        if ((fx | fy) == 0) {
            out[i] = t00;
            continue;
        }
        const uint32_t t10 = at(i00 + 1), t01 = at(i00 + w), t11 = at(i00 + w + 1);
        out[i] = (t00 == t10 && t00 == t01 && t00 == t11) ? t00 : bilinear(t00, t10, t01, t11, fx, fy);
    }
}

// A row of RGB565 texels expanded, eight at a time where SSE2 is there.
inline void expand565Row(uint32_t* out, const uint16_t* in, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i m5 = _mm_set1_epi16(31), m6 = _mm_set1_epi16(63), alpha = _mm_set1_epi16(short(0xFF00));
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i r5 = _mm_srli_epi16(v, 11), g6 = _mm_and_si128(_mm_srli_epi16(v, 5), m6);
        const __m128i b5 = _mm_and_si128(v, m5);
        const __m128i r8 = _mm_or_si128(_mm_slli_epi16(r5, 3), _mm_srli_epi16(r5, 2));
        const __m128i g8 = _mm_or_si128(_mm_slli_epi16(g6, 2), _mm_srli_epi16(g6, 4));
        const __m128i b8 = _mm_or_si128(_mm_slli_epi16(b5, 3), _mm_srli_epi16(b5, 2));
        const __m128i rg = _mm_or_si128(r8, _mm_slli_epi16(g8, 8)), ba = _mm_or_si128(b8, alpha);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi16(rg, ba));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), _mm_unpackhi_epi16(rg, ba));
    }
#endif
    for (; i < n; ++i) out[i] = expand565(in[i]);
}

// A span along a texel row (v fixed, every tap inside) reads two texel rows
// with one vertical weight. Each column it touches is blended down once,
// (256 − fy)·top + fy·bottom per channel (at most 65280: 16 bits), then each
// pixel across, ((256 − fx)·left + fx·right + 32768) >> 16: the four-tap sum
// of bilinearScalar, every product being exact. A grown picture shares each
// column among several pixels. RGB565 rows are expanded first.
constexpr int kRowColumns = 1024;
#if defined(__SSE2__)
// The column sums less 32768, as signed 16-bit lanes (four a column), so the
// pixels' weighted sums can be taken with _mm_madd_epi16.
void columnSums(int16_t* out, const uint32_t* top, const uint32_t* bottom, int cols, uint32_t fy) {
    const __m128i zero = _mm_setzero_si128(), bias = _mm_set1_epi16(short(0x8000));
    const __m128i w0 = _mm_set1_epi16(short(256 - fy)), w1 = _mm_set1_epi16(short(fy));
    auto sums = [&](__m128i t, __m128i b) {
        return _mm_xor_si128(_mm_add_epi16(_mm_mullo_epi16(t, w0), _mm_mullo_epi16(b, w1)), bias);
    };
    int c = 0;
    for (; c + 4 <= cols; c += 4) {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + c));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + c));
        __m128i* to = reinterpret_cast<__m128i*>(out + 4 * c);
        _mm_storeu_si128(to, sums(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(b, zero)));
        _mm_storeu_si128(to + 1, sums(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(b, zero)));
    }
    for (; c < cols; ++c) {
        const __m128i t = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(top[c])), zero);
        const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(bottom[c])), zero);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 4 * c), sums(t, b));
    }
}

// One pixel from the column sums: columns q >> 8 and the next, fx = q & 255.
inline __m128i acrossColumns(const int16_t* sums, int64_t q) {
    const __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + 4 * (q >> 8)));
    const __m128i pairs = _mm_unpacklo_epi16(two, _mm_srli_si128(two, 8));
    const uint32_t fx = uint32_t(q & 255);
    const __m128i w = _mm_set1_epi32(int(fx << 16 | (256 - fx)));
    // The bias of 32768 in each sum, 256 times, and the rounding.
    const __m128i restore = _mm_set1_epi32(32768 * 256 + 32768);
    return _mm_srli_epi32(_mm_add_epi32(_mm_madd_epi16(pairs, w), restore), 16);
}

template <bool k565>
void sampleRows(uint32_t* out, int n, const TexView& t, int64_t u, int64_t v, int64_t du) {
    const int64_t qFirst = quantise(u), qLast = quantise(u + du * (n - 1));
    const int c0 = int(std::min(qFirst, qLast) >> 8), c1 = int(std::max(qFirst, qLast) >> 8) + 1;
    const int cols = c1 - c0 + 1;
    if (cols > kRowColumns) {
        sampleInside<k565>(out, n, t, u, v, du, 0);
        return;
    }
    const int64_t qv = quantise(v);
    const size_t y0 = size_t(qv >> 8);
    const uint32_t *top, *bottom;
    uint32_t expanded[k565 ? 2 * kRowColumns : 1];
    if constexpr (k565) {
        expand565Row(expanded, t.rgb565 + y0 * size_t(t.width) + size_t(c0), cols);
        expand565Row(expanded + cols, t.rgb565 + (y0 + 1) * size_t(t.width) + size_t(c0), cols);
        top = expanded, bottom = expanded + cols;
    } else {
        top = t.rgba + y0 * size_t(t.width) + size_t(c0);
        bottom = top + t.width;
    }
    alignas(16) int16_t sums[4 * kRowColumns];
    columnSums(sums, top, bottom, cols, uint32_t(qv & 255));
    u -= int64_t(c0) << 32;  // whole texels: every fraction stays
    int i = 0;
    for (; i + 2 <= n; i += 2, u += 2 * du) {
        const __m128i a = acrossColumns(sums, quantise(u)), b = acrossColumns(sums, quantise(u + du));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i),
                         _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_setzero_si128()));
    }
    if (i < n) {
        const __m128i a = acrossColumns(sums, quantise(u));
        out[i] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(a, a), a)));
    }
}
#else
template <bool k565>
void sampleRows(uint32_t* out, int n, const TexView& t, int64_t u, int64_t v, int64_t du) {
    sampleInside<k565>(out, n, t, u, v, du, 0);
}
#endif

template <bool k565, bool kNearest>
void sampleSpan(uint32_t* out, int n, const TexView& t, int64_t u, int64_t v, int64_t du, int64_t dv) {
    if constexpr (kNearest) {
        for (int i = 0; i < n; ++i, u += du, v += dv)
            out[i] = fetch<k565>(t, clampIndex(u >> 32, t.width), clampIndex(v >> 32, t.height));
        return;
    }
    // Clamped taps at the ends of the span where it runs over the texture's
    // edge; along a line the pixels with all four taps inside form one run.
    auto insideAt = [&](int i) {
        const int64_t qu = quantise(u + du * i), qv = quantise(v + dv * i);
        return qu >= 0 && (qu >> 8) < t.width - 1 && qv >= 0 && (qv >> 8) < t.height - 1;
    };
    int first = 0, last = n;
    while (first < n && !insideAt(first)) ++first;
    while (last > first && !insideAt(last - 1)) --last;
    sampleClamped<k565>(out, first, t, u, v, du, dv);
    if (dv == 0 && last - first >= 2)
        sampleRows<k565>(out + first, last - first, t, u + du * first, v, du);
    else
        sampleInside<k565>(out + first, last - first, t, u + du * first, v + dv * first, du, dv);
    sampleClamped<k565>(out + last, n - last, t, u + du * last, v + dv * last, du, dv);
}

// Pixel centres on texel centres at unit steps: a row of texels, clamped.
template <bool k565>
void copySpan(uint32_t* out, int n, const TexView& t, int64_t x, int y) {
    const int row = clampIndex(y, t.height);
    // Left of the picture its first column repeats, right of it its last.
    int i = 0;
    for (; i < n && x + i < 0; ++i) out[i] = fetch<k565>(t, 0, row);
    const int inside = static_cast<int>(std::clamp<int64_t>(t.width - (x + i), 0, n - i));
    if (inside > 0) {
        const size_t base = size_t(row) * t.width + size_t(x + i);
        if constexpr (k565) {
            expand565Row(out + i, t.rgb565 + base, inside);
        } else {
            std::copy(t.rgba + base, t.rgba + base + inside, out + i);
        }
        i += inside;
    }
    for (; i < n; ++i) out[i] = fetch<k565>(t, t.width - 1, row);
}

// Unit steps half a texel off the texel centres: the filter's weights are all
// equal, so it is the rounded mean of two taps ((a + b + 1) >> 1 per channel,
// its exact result at a fraction of 128) or of four ((a + b + c + d + 2) >> 2).
void meanOfTwo(uint32_t* out, const uint32_t* a, const uint32_t* b, int n) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_avg_epu8(va, vb));
    }
#endif
    for (; i < n; ++i) {
        uint32_t m = 0;
        for (int shift = 0; shift < 32; shift += 8)
            m |= (((a[i] >> shift & 0xFF) + (b[i] >> shift & 0xFF) + 1) >> 1) << shift;
        out[i] = m;
    }
}

void meanOfFour(uint32_t* out, const uint32_t* top, const uint32_t* bottom, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), two = _mm_set1_epi16(2);
    auto load = [](const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    for (; i + 4 <= n; i += 4) {
        const __m128i a = load(top + i), b = load(top + i + 1), c = load(bottom + i),
                      d = load(bottom + i + 1);
        auto sum = [&](auto unpack) {
            const __m128i s = _mm_add_epi16(_mm_add_epi16(unpack(a, zero), unpack(b, zero)),
                                            _mm_add_epi16(unpack(c, zero), unpack(d, zero)));
            return _mm_srli_epi16(_mm_add_epi16(s, two), 2);
        };
        const __m128i lo = sum([](__m128i x, __m128i z) { return _mm_unpacklo_epi8(x, z); });
        const __m128i hi = sum([](__m128i x, __m128i z) { return _mm_unpackhi_epi8(x, z); });
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) {
        uint32_t m = 0;
        for (int shift = 0; shift < 32; shift += 8)
            m |= (((top[i] >> shift & 0xFF) + (top[i + 1] >> shift & 0xFF) + (bottom[i] >> shift & 0xFF) +
                   (bottom[i + 1] >> shift & 0xFF) + 2) >>
                  2)
                 << shift;
        out[i] = m;
    }
}

// Texel (x, y) is the first tap of the span's first pixel; n is at most kChunk.
template <bool k565>
void meanSpan(uint32_t* out, int n, const TexView& t, int64_t x, int y, bool halfX, bool halfY) {
    uint32_t top[kChunk + 1], bottom[kChunk + 1];
    const int taps = n + (halfX ? 1 : 0);
    copySpan<k565>(top, taps, t, x, y);
    if (halfY) copySpan<k565>(bottom, taps, t, x, y + 1);
    if (halfX && halfY)
        meanOfFour(out, top, bottom, n);
    else
        meanOfTwo(out, top, halfX ? top + 1 : bottom, n);
}

inline uint32_t modulate(uint32_t t, uint32_t v) {
    return mul255(t & 0xFF, v & 0xFF) | mul255(t >> 8 & 0xFF, v >> 8 & 0xFF) << 8 |
           mul255(t >> 16 & 0xFF, v >> 16 & 0xFF) << 16 | mul255(t >> 24, v >> 24) << 24;
}

inline uint32_t factor(uint32_t f, uint32_t sc, uint32_t sa, uint32_t dc, uint32_t da) {
    switch (f) {
        case BlendFunc::ZERO:
            return 0;
        case BlendFunc::ONE:
            return 255;
        case BlendFunc::SRC_COLOR:
            return sc;
        case BlendFunc::ONE_MINUS_SRC_COLOR:
            return 255 - sc;
        case BlendFunc::SRC_ALPHA:
            return sa;
        case BlendFunc::ONE_MINUS_SRC_ALPHA:
            return 255 - sa;
        case BlendFunc::DST_ALPHA:
            return da;
        case BlendFunc::ONE_MINUS_DST_ALPHA:
            return 255 - da;
        case BlendFunc::DST_COLOR:
            return dc;
        case BlendFunc::ONE_MINUS_DST_COLOR:
            return 255 - dc;
        default:
            return 0;
    }
}

// Two channels at once (lanes 0x00XX00YY): each lane·f / 255 rounded to
// nearest, which equals mul255 exactly for 8-bit values.
inline uint32_t mul255Lanes(uint32_t lanes, uint32_t f) {
    const uint32_t x = lanes * f + 0x00800080u;
    return ((x + (x >> 8 & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// s + d·(255 − s.a) / 255 per channel, saturated (only invalid premultiplied
// colours can overflow).
inline uint32_t blendPremultiplied(uint32_t s, uint32_t d) {
    const uint32_t ia = 255 - (s >> 24);
    uint32_t rb = (s & 0x00FF00FFu) + mul255Lanes(d & 0x00FF00FFu, ia);
    uint32_t ga = (s >> 8 & 0x00FF00FFu) + mul255Lanes(d >> 8 & 0x00FF00FFu, ia);
    const uint32_t orb = rb & 0x01000100u, oga = ga & 0x01000100u;
    rb = (rb | (orb - (orb >> 8))) & 0x00FF00FFu;
    ga = (ga | (oga - (oga >> 8))) & 0x00FF00FFu;
    return rb | ga << 8;
}

enum class BlendKind { Premultiplied, Replace, General };

#if defined(__SSE2__)
// d·f / 255 per 16-bit lane rounded as ((x + 128) + ((x + 128) >> 8)) >> 8
// with x = d·f: equal to mul255 for 8-bit values.
inline __m128i mulAlphaLanes(__m128i d16, __m128i ia16) {
    const __m128i x = _mm_add_epi16(_mm_mullo_epi16(d16, ia16), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Four pixels of blendPremultiplied at once: d·(255 − s.a) / 255, then a
// saturating add.
inline void blendPremultipliedFour(uint32_t* dst, const uint32_t* src) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    // Four transparent pixels leave the target as it is; four opaque ones
    // replace it (d·0 adds nothing): the common cases of a sprite's margin and body.
    const int alphaHigh = _mm_movemask_epi8(_mm_cmpeq_epi8(s, _mm_set1_epi32(-1))) & 0x8888;
    if (alphaHigh == 0x8888) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), s);
        return;
    }
    if (alphaHigh == 0 && _mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) return;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    // 255 − alpha of each source pixel, spread over its four 16-bit lanes.
    const __m128i ia = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(s, 24));
    const __m128i iaLanes = _mm_or_si128(ia, _mm_slli_epi32(ia, 16));
    const __m128i iaLo = _mm_unpacklo_epi32(iaLanes, iaLanes), iaHi = _mm_unpackhi_epi32(iaLanes, iaLanes);
    const __m128i lo = mulAlphaLanes(_mm_unpacklo_epi8(d, zero), iaLo);
    const __m128i hi = mulAlphaLanes(_mm_unpackhi_epi8(d, zero), iaHi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_adds_epu8(s, _mm_packus_epi16(lo, hi)));
}
#endif

// Texels times the vertex colour, channel by channel, four at a time where
// SSE2 is there (the same rounding as mul255).
void modulateSpanImpl(uint32_t* px, int n, uint32_t vertex) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i v16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(vertex)), zero);
    for (; i + 4 <= n; i += 4) {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + i));
        const __m128i lo = mulAlphaLanes(_mm_unpacklo_epi8(t, zero), v16);
        const __m128i hi = mulAlphaLanes(_mm_unpackhi_epi8(t, zero), v16);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(px + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) px[i] = modulate(px[i], vertex);
}

template <BlendKind kKind, bool kTest>
void blendSpan(uint32_t* dst, const uint32_t* src, int n, const uint8_t* stencil, uint8_t mask,
               uint8_t expect, const BlendFunc& f) {
    int i = 0;
#if defined(__SSE2__)
    if constexpr (kKind == BlendKind::Premultiplied && !kTest) {
        for (; i + 4 <= n; i += 4) blendPremultipliedFour(dst + i, src + i);
    }
#endif
    for (; i < n; ++i) {
        if constexpr (kTest) {
            if ((stencil[i] & mask) != expect) continue;
        }
        const uint32_t s = src[i];
        if constexpr (kKind == BlendKind::Premultiplied) {
            if (s >= 0xFF000000u)
                dst[i] = s;
            else if (s != 0)
                dst[i] = blendPremultiplied(s, dst[i]);
        } else if constexpr (kKind == BlendKind::Replace) {
            dst[i] = s;
        } else {
            dst[i] = blendPixel(s, dst[i], f);
        }
    }
}

template <BlendKind kKind>
void blendSpanTested(uint32_t* dst, const uint32_t* src, int n, const uint8_t* stencil, uint8_t mask,
                     uint8_t expect, const BlendFunc& f) {
    if (mask)
        blendSpan<kKind, true>(dst, src, n, stencil, mask, expect, f);
    else
        blendSpan<kKind, false>(dst, src, n, stencil, mask, expect, f);
}

struct Edge {
    int64_t ax, ay, dx, dy;
    int64_t bias;  // 0 on top and left edges (a centre on them is inside), else 1
};

// What the span loop needs, set up once per quad.
struct Setup {
    Edge edges[4];
    int64_t anchorX = 0, anchorY = 0;  // pixel whose centre u0/v0 describe
    int64_t u0 = 0, v0 = 0, dudx = 0, dvdx = 0, dudy = 0, dvdy = 0;
    bool textured = false;
    bool aligned = false;  // unit steps on texel centres: a plain copy
    // Unit steps half a texel off the centres across, down or both: a mean.
    bool halfX = false, halfY = false;
    int64_t alignedX = 0, alignedY = 0;
    bool k565 = false;
    bool nearest = false;
    TexView tex;
    uint32_t vertex = 0xFFFFFFFFu;
    BlendKind blendKind = BlendKind::Premultiplied;
    BlendFunc blend;
};

void fetchSpan(const Setup& s, uint32_t* out, int n, int64_t x, int64_t y) {
    if (!s.textured) {
        std::fill(out, out + n, s.vertex);
        return;
    }
    if (s.aligned || s.halfX || s.halfY) {
        const int64_t tx = s.alignedX + (x - s.anchorX), ty = s.alignedY + (y - s.anchorY);
        const int row = static_cast<int>(std::clamp<int64_t>(ty, -1, s.tex.height));
        if (s.aligned) {
            if (s.k565)
                copySpan<true>(out, n, s.tex, tx, row);
            else
                copySpan<false>(out, n, s.tex, tx, row);
        } else if (s.k565) {
            meanSpan<true>(out, n, s.tex, tx, row, s.halfX, s.halfY);
        } else {
            meanSpan<false>(out, n, s.tex, tx, row, s.halfX, s.halfY);
        }
        return;
    }
    const int64_t u = s.u0 + (x - s.anchorX) * s.dudx + (y - s.anchorY) * s.dudy;
    const int64_t v = s.v0 + (x - s.anchorX) * s.dvdx + (y - s.anchorY) * s.dvdy;
    if (s.k565) {
        if (s.nearest)
            sampleSpan<true, true>(out, n, s.tex, u, v, s.dudx, s.dvdx);
        else
            sampleSpan<true, false>(out, n, s.tex, u, v, s.dudx, s.dvdx);
    } else {
        if (s.nearest)
            sampleSpan<false, true>(out, n, s.tex, u, v, s.dudx, s.dvdx);
        else
            sampleSpan<false, false>(out, n, s.tex, u, v, s.dudx, s.dvdx);
    }
}

// `kept`: the texels sampled for this row at an earlier drawing, from pixel
// `keptX` on (null when there are none).
void runSpan(const Surface& surf, const Setup& s, int y, int x0, int x1, const uint32_t* kept, int keptX) {
    uint32_t buf[kChunk];
    const size_t rowBase = size_t(y) * surf.width;
    // Opaque RGB565 texels unmodulated and unmasked replace the target under
    // both the default and the opaque blend: copy them straight in.
    if (s.aligned && s.k565 && !surf.writeBit && !surf.testMask && s.vertex == 0xFFFFFFFFu &&
        s.blendKind != BlendKind::General) {
        fetchSpan(s, surf.color + rowBase + x0, x1 - x0, x0, y);
        return;
    }
    // Unmodulated RGBA8888 texels on texel centres blend straight from the
    // texture's row where the span lies within it.
    const bool fromRow = s.aligned && !s.k565 && !surf.writeBit && s.vertex == 0xFFFFFFFFu;
    const int64_t rowTexel = fromRow ? s.alignedY + (y - s.anchorY) : 0;
    for (int x = x0; x < x1; x += kChunk) {
        const int n = std::min(kChunk, x1 - x);
        const uint32_t* src = buf;
        const int64_t tx = s.alignedX + (x - s.anchorX);
        if (kept)
            src = kept + (x - keptX);
        else if (fromRow && tx >= 0 && tx + n <= s.tex.width && rowTexel >= 0 && rowTexel < s.tex.height)
            src = s.tex.rgba + size_t(rowTexel) * size_t(s.tex.width) + size_t(tx);
        else
            fetchSpan(s, buf, n, x, y);
        uint8_t* st = surf.stencil + rowBase + x;
        if (surf.writeBit) {
            // Stencil: texel alpha before modulation; untextured: the colour's.
            for (int i = 0; i < n; ++i) {
                if ((st[i] & surf.testMask) != surf.testExpect) continue;
                if (int(src[i] >> 24) >= surf.minAlpha) st[i] |= surf.writeBit;
            }
            continue;
        }
        if (s.textured && s.vertex != 0xFFFFFFFFu) {
            if (src != buf) std::copy(src, src + n, buf);
            modulateSpanImpl(buf, n, s.vertex);
            src = buf;
        }
        uint32_t* dst = surf.color + rowBase + x;
        switch (s.blendKind) {
            case BlendKind::Premultiplied:
                blendSpanTested<BlendKind::Premultiplied>(dst, src, n, st, surf.testMask, surf.testExpect,
                                                          s.blend);
                break;
            case BlendKind::Replace:
                blendSpanTested<BlendKind::Replace>(dst, src, n, st, surf.testMask, surf.testExpect, s.blend);
                break;
            case BlendKind::General:
                blendSpanTested<BlendKind::General>(dst, src, n, st, surf.testMask, surf.testExpect, s.blend);
                break;
        }
    }
}

// A picture sampled anew at each pixel (scaled or turned, filtered) over at
// least this many pixels is kept for a drawing that repeats.
constexpr int64_t kKeptArea = 4096;

// The texels sampled for every pixel of `box`, kept from an earlier drawing
// of the same texels the same way or sampled now to be kept; null when the
// drawing is not kept.
const uint32_t* keptSamples(const Setup& s, const PixelBuffer& texture, const PixelRect& box) {
    if (s.nearest || s.aligned || s.halfX || s.halfY || int64_t(box.width()) * box.height() < kKeptArea)
        return nullptr;
    const SampleKey key{texture.version(), s.u0,      s.v0, s.dudx, s.dvdx, s.dudy, s.dvdy,
                        s.anchorX,         s.anchorY, box};
    bool fill = false;
    uint32_t* texels = SampleCache::instance().find(key, fill);
    if (fill) {
        const size_t w = size_t(box.width());
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; x += kChunk)
                fetchSpan(s, texels + size_t(y - box.y0) * w + size_t(x - box.x0),
                          std::min(kChunk, box.x1 - x), x, y);
    }
    return texels;
}

// Corners in target pixels, as the picture's top-left, top-right,
// bottom-right, bottom-left, snapped to 1/256; false when one is not finite.
bool snappedCorners(const Quad& q, int64_t vx[4], int64_t vy[4]) {
    const AffineTransform& m = q.transform;
    const double lx[4] = {q.rect.getMinX(), q.rect.getMaxX(), q.rect.getMaxX(), q.rect.getMinX()};
    const double ly[4] = {q.rect.getMaxY(), q.rect.getMaxY(), q.rect.getMinY(), q.rect.getMinY()};
    for (int i = 0; i < 4; ++i) {
        const double x = double(m.a) * lx[i] + double(m.c) * ly[i] + double(m.tx);
        const double y = double(m.b) * lx[i] + double(m.d) * ly[i] + double(m.ty);
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        vx[i] = std::llround(std::clamp(x * kSub, -kCoordLimit, kCoordLimit));
        vy[i] = std::llround(std::clamp(y * kSub, -kCoordLimit, kCoordLimit));
    }
    return true;
}

}  // namespace

bool coversOpaquely(const Surface& surf, const Quad& q) {
    if (surf.writeBit || surf.testMask || surf.clip.empty() || q.color.a != 255) return false;
    if (!(q.rect.size.width > 0) || !(q.rect.size.height > 0)) return false;
    if (q.blend != BlendFunc::PREMULTIPLIED && q.blend != BlendFunc::OPAQUE) return false;
    if (q.texture && !q.texture->opaque()) return false;
    const AffineTransform& m = q.transform;
    const double det = double(m.a) * m.d - double(m.b) * m.c;
    if (det == 0 || !std::isfinite(det)) return false;
    int64_t vx[4], vy[4];
    if (!snappedCorners(q, vx, vy)) return false;
    // Axis-aligned, every side on or beyond the clip's: each pixel centre
    // lies strictly inside.
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        if (vx[i] != vx[j] && vy[i] != vy[j]) return false;
    }
    return *std::min_element(vx, vx + 4) <= int64_t(surf.clip.x0) * kSub &&
           *std::max_element(vx, vx + 4) >= int64_t(surf.clip.x1) * kSub &&
           *std::min_element(vy, vy + 4) <= int64_t(surf.clip.y0) * kSub &&
           *std::max_element(vy, vy + 4) >= int64_t(surf.clip.y1) * kSub;
}

namespace {

// The texel mapping: pixel centre → (u, v) in texels, as fixed-point steps.
bool setupTexture(Setup& s, const Quad& q) {
    const PixelBuffer& t = *q.texture;
    s.textured = true;
    s.k565 = t.format() == PixelFormat::RGB565;
    s.nearest = q.filter == TextureFilter::Nearest;
    s.tex = {t.rgba(), t.rgb565(), t.width(), t.height()};

    const AffineTransform& m = q.transform;
    const double a = m.a, b = m.b, c = m.c, d = m.d, tx = m.tx, ty = m.ty;
    const double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) return false;
    const double su = double(q.texRect.size.width) / q.rect.size.width;
    const double sv = double(q.texRect.size.height) / q.rect.size.height;
    // Quad space from pixel: lx = (d(px − tx) − c(py − ty)) / det, ly = (a(py − ty) − b(px − tx)) / det.
    const double px = double(s.anchorX) + 0.5, py = double(s.anchorY) + 0.5;
    const double lx = (d * (px - tx) - c * (py - ty)) / det;
    const double ly = (a * (py - ty) - b * (px - tx)) / det;
    const double u = q.texRect.origin.x + (lx - q.rect.getMinX()) * su;
    const double v = q.texRect.origin.y + (q.rect.getMaxY() - ly) * sv;
    if (!std::isfinite(u) || !std::isfinite(v)) return false;
    s.u0 = toFixed(u, kCoordLimitTexel);
    s.v0 = toFixed(v, kCoordLimitTexel);
    s.dudx = toFixed(su * d / det, kStepLimit);
    s.dudy = toFixed(-su * c / det, kStepLimit);
    s.dvdx = toFixed(sv * b / det, kStepLimit);
    s.dvdy = toFixed(-sv * a / det, kStepLimit);

    if (s.dudx == kOne && s.dvdy == kOne && s.dudy == 0 && s.dvdx == 0) {
        if (s.nearest) {
            s.aligned = true;
            s.alignedX = s.u0 >> 32;
            s.alignedY = s.v0 >> 32;
        } else {
            const int64_t qu = quantise(s.u0), qv = quantise(s.v0);
            const int64_t fx = qu & 255, fy = qv & 255;
            if ((fx == 0 || fx == 128) && (fy == 0 || fy == 128)) {
                s.aligned = fx == 0 && fy == 0;
                s.halfX = fx == 128;
                s.halfY = fy == 128;
                s.alignedX = qu >> 8;
                s.alignedY = qv >> 8;
            }
        }
    }
    return true;
}

// The target pixels whose filter taps can reach the texels of `content`: the
// box a texel further out on each side (sides at the texture's edge reach on,
// as taps beyond it read the edge), mapped into the target, a pixel added
// round it. Everything when the texel mapping is degenerate.
PixelRect pixelsReaching(const Quad& q, const PixelRect& content) {
    constexpr double kFar = 1e9;
    const PixelRect all{-int(kFar), -int(kFar), int(kFar), int(kFar)};
    const double su = double(q.texRect.size.width) / q.rect.size.width;
    const double sv = double(q.texRect.size.height) / q.rect.size.height;
    if (!(su > 0) || !(sv > 0)) return all;
    const PixelBuffer& t = *q.texture;
    const double u0 = content.x0 > 0 ? content.x0 - 1 : -kFar,
                 u1 = content.x1 < t.width() ? content.x1 + 1 : kFar;
    const double v0 = content.y0 > 0 ? content.y0 - 1 : -kFar,
                 v1 = content.y1 < t.height() ? content.y1 + 1 : kFar;
    const AffineTransform& m = q.transform;
    double minX = kFar, minY = kFar, maxX = -kFar, maxY = -kFar;
    for (double u : {u0, u1})
        for (double v : {v0, v1}) {
            const double lx = q.rect.getMinX() + (u - q.texRect.origin.x) / su;
            const double ly = q.rect.getMaxY() - (v - q.texRect.origin.y) / sv;
            const double x = double(m.a) * lx + double(m.c) * ly + double(m.tx);
            const double y = double(m.b) * lx + double(m.d) * ly + double(m.ty);
            if (!std::isfinite(x) || !std::isfinite(y)) return all;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    auto side = [&](double v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); };
    return {side(std::floor(minX) - 1), side(std::floor(minY) - 1), side(std::ceil(maxX) + 1),
            side(std::ceil(maxY) + 1)};
}

}  // namespace

void blendPremultipliedSpan(uint32_t* dst, const uint32_t* src, int n) {
    blendSpan<BlendKind::Premultiplied, false>(dst, src, n, nullptr, 0, 0, BlendFunc::PREMULTIPLIED);
}

void modulateSpan(uint32_t* px, int n, uint32_t vertex) {
    modulateSpanImpl(px, n, vertex);
}

uint32_t bilinearFast(uint32_t t00, uint32_t t10, uint32_t t01, uint32_t t11, uint32_t fx, uint32_t fy) {
    return bilinear(t00, t10, t01, t11, fx, fy);
}
uint32_t bilinearReference(uint32_t t00, uint32_t t10, uint32_t t01, uint32_t t11, uint32_t fx, uint32_t fy) {
    return bilinearScalar(t00, t10, t01, t11, fx, fy);
}

uint32_t blendPixel(uint32_t s, uint32_t d, const BlendFunc& f) {
    const uint32_t sa = s >> 24, da = d >> 24;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t sc = s >> shift & 0xFF, dc = d >> shift & 0xFF;
        const uint32_t fs = factor(f.src, sc, sa, dc, da), fd = factor(f.dst, sc, sa, dc, da);
        out |= std::min<uint32_t>((sc * fs + dc * fd + 127) / 255, 255) << shift;
    }
    return out;
}

PixelRect drawQuad(const Surface& surf, const Quad& q) {
    if (surf.clip.empty() || !(q.rect.size.width > 0) || !(q.rect.size.height > 0)) return {};
    if (q.texture && q.texture->empty()) return {};

    int64_t vx[4], vy[4];
    if (!snappedCorners(q, vx, vy)) return {};
    int64_t area = 0;
    for (int i = 0; i < 4; ++i) area += vx[i] * vy[(i + 1) % 4] - vx[(i + 1) % 4] * vy[i];
    if (area == 0) return {};
    if (area < 0) {  // mirrored: walk the other way so the inside is positive
        std::swap(vx[1], vx[3]);
        std::swap(vy[1], vy[3]);
    }

    Setup s;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        Edge& e = s.edges[i];
        e.ax = vx[i];
        e.ay = vy[i];
        e.dx = vx[j] - vx[i];
        e.dy = vy[j] - vy[i];
        const bool topLeft = (e.dy == 0 && e.dx > 0) || e.dy < 0;
        e.bias = topLeft ? 0 : 1;
    }
    const int64_t minX = *std::min_element(vx, vx + 4), maxX = *std::max_element(vx, vx + 4);
    const int64_t minY = *std::min_element(vy, vy + 4), maxY = *std::max_element(vy, vy + 4);
    // Pixels whose centres (256·i + 128) can lie inside the box.
    s.anchorX = ceilDiv(minX - kSub / 2, kSub);
    s.anchorY = ceilDiv(minY - kSub / 2, kSub);
    const int64_t lastX = floorDiv(maxX - kSub / 2, kSub), lastY = floorDiv(maxY - kSub / 2, kSub);
    const int64_t colFirst = std::max<int64_t>(s.anchorX, surf.clip.x0);
    const int64_t colLast = std::min<int64_t>(lastX, surf.clip.x1 - 1);
    const int64_t rowFirst = std::max<int64_t>(s.anchorY, surf.clip.y0);
    const int64_t rowLast = std::min<int64_t>(lastY, surf.clip.y1 - 1);
    if (colFirst > colLast || rowFirst > rowLast) return {};

    s.vertex = packColor(q.color);
    if (q.texture && !setupTexture(s, q)) return {};
    BlendFunc blend = q.blend;
    if (!BlendFunc::isFactor(blend.src) || !BlendFunc::isFactor(blend.dst)) blend = BlendFunc::PREMULTIPLIED;
    s.blend = blend;
    s.blendKind = blend == BlendFunc::PREMULTIPLIED ? BlendKind::Premultiplied
                  : blend == BlendFunc::OPAQUE      ? BlendKind::Replace
                                                    : BlendKind::General;
    // The standard blend leaves a pixel as it is under transparent black, so
    // a colour draw changes only the pixels whose taps reach the texture's
    // content (a mask draw still marks every pixel it covers). A texture is
    // looked at (once, the box is kept until it changes) only when that
    // costs less than drawing it would: a test of a texel is far cheaper
    // than the filter and blend of a pixel, so up to four a pixel.
    PixelRect rows{int(colFirst), int(rowFirst), int(colLast) + 1, int(rowLast) + 1};
    if (!surf.writeBit && s.blendKind == BlendKind::Premultiplied) {
        if (s.vertex == 0) return {};
        const int64_t covered = int64_t(rows.width()) * rows.height();
        if (q.texture && int64_t(q.texture->width()) * q.texture->height() <= 4 * covered) {
            const PixelRect content = q.texture->contentBox();
            if (content.empty()) return {};
            rows = rows.intersect(pixelsReaching(q, content));
            if (rows.empty()) return {};
        }
    }

    const uint32_t* kept = q.texture ? keptSamples(s, *q.texture, rows) : nullptr;
    for (int64_t y = rows.y0; y < rows.y1; ++y) {
        const int64_t py = y * kSub + kSub / 2;
        int64_t lo = rows.x0, hi = rows.x1 - 1;
        for (const Edge& e : s.edges) {
            // Inside when dx·(py − ay) − dy·(px − ax) − bias ≥ 0, px = 256·x + 128.
            const int64_t c = e.dx * (py - e.ay) - e.dy * (kSub / 2 - e.ax) - e.bias;
            const int64_t k = kSub * e.dy;
            if (k == 0) {
                if (c < 0) hi = lo - 1;
            } else if (k > 0) {
                hi = std::min(hi, floorDiv(c, k));
            } else {
                lo = std::max(lo, ceilDiv(-c, -k));
            }
        }
        if (lo <= hi)
            runSpan(surf, s, static_cast<int>(y), static_cast<int>(lo), static_cast<int>(hi) + 1,
                    kept ? kept + size_t(y - rows.y0) * size_t(rows.width()) : nullptr, rows.x0);
    }
    return {int(colFirst), int(rowFirst), int(colLast) + 1, int(rowLast) + 1};
}

}  // namespace engine::raster
