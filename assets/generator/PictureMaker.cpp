/*
 * Draws placeholder pictures as RGBA bytes from a manifest entry's size, colours, fill style and
 * label. Drawing starts from a fully transparent canvas, and each fill style layers shapes on it,
 * later ones replacing earlier ones. Shapes are built from horizontal spans that clip to the
 * canvas and overwrite all four channels, so a transparent colour erases. Only label text is mixed
 * with what lies below, which is why it comes after the shapes it sits on.
 */
#include "PictureMaker.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/TextLayout.h"

namespace assets {

using engine::Color3;
using engine::Color4;

namespace {

// Scales each channel by a percentage, capped at 255: 200 at 70 percent gives 140.
Color3 shade(Color3 c, int percent) {
    auto f = [&](uint8_t v) { return uint8_t(std::clamp(v * percent / 100, 0, 255)); };
    return {f(c.r), f(c.g), f(c.b)};
}

// Dark text on light colours, white on dark ones.
Color3 textColourOn(Color3 fill) {
    // The weights add up to 1000, so the result stays within 0 to 255. Pure green gives 149 and
    // gets dark text; pure red gives 76 and gets white.
    int luma = (fill.r * 299 + fill.g * 587 + fill.b * 114) / 1000;
    return luma > 140 ? Color3{32, 32, 32} : Color3{255, 255, 255};
}

}  // namespace

// Covers x0 up to but not including x1. Parts outside the canvas are cut off and an empty or
// reversed range writes nothing, so callers may pass shapes that overhang.
void PictureMaker::Canvas::span(int y, int x0, int x1, Color4 c) {
    if (y < 0 || y >= height) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width);
    uint8_t* p = rgba.data() + (size_t(y) * width + x0) * 4;
    for (int x = x0; x < x1; ++x, p += 4) {
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }
}

// A zero or negative width or height draws nothing, which lets callers subtract borders from tiny
// pictures without checking.
void PictureMaker::Canvas::rect(int x, int y, int w, int h, Color4 c) {
    for (int row = std::max(y, 0); row < std::min(y + h, height); ++row) span(row, x, x + w, c);
}

// Lays a colour with opacity a, from 1 to 255, over a pixel with unpremultiplied alpha. Since a is
// above 0, outA is too, and the division is defined. Over an empty pixel the result is the colour
// itself with alpha a; over an opaque one alpha stays 255.
void PictureMaker::Canvas::blend(int x, int y, Color3 c, int a) {
    if (x < 0 || y < 0 || x >= width || y >= height || a <= 0) return;
    uint8_t* p = rgba.data() + (size_t(y) * width + x) * 4;
    int dstA = p[3] * (255 - a) / 255;
    int outA = a + dstA;
    auto mix = [&](uint8_t src, uint8_t dst) { return uint8_t((src * a + dst * dstA + outA / 2) / outA); };
    p[0] = mix(c.r, p[0]);
    p[1] = mix(c.g, p[1]);
    p[2] = mix(c.b, p[2]);
    p[3] = uint8_t(outA);
}

// Measures each row at its pixel centre. For an 8 by 8 disc, row 0 has dy -0.875 and half 1.94, so
// it fills x 2 to 5. Edges are hard, with no partial alpha.
void PictureMaker::ellipse(Canvas& canvas, int x, int y, int w, int h, Color4 c) const {
    double rx = w / 2.0, ry = h / 2.0;
    for (int row = 0; row < h; ++row) {
        double dy = (row + 0.5 - ry) / ry;
        double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        canvas.span(y + row, x + int(std::lround(rx - half)), x + int(std::lround(rx + half)), c);
    }
}

void PictureMaker::roundedRect(Canvas& canvas, int x, int y, int w, int h, int radius, Color4 c) const {
    // Capping at half of each side keeps opposite corners from overlapping.
    radius = std::min({radius, w / 2, h / 2});
    for (int row = 0; row < h; ++row) {
        int fromEdge = std::min(row, h - 1 - row);
        int inset = 0;
        if (fromEdge < radius) {
            // With radius 4, the rows from the edge inward are inset by 2, 1, 0 and 0 pixels;
            // fromEdge mirrors this at the bottom.
            double d = radius - (fromEdge + 0.5);
            inset = int(std::lround(radius - std::sqrt(std::max(0.0, double(radius) * radius - d * d))));
        }
        canvas.span(y + row, x + inset, x + w - inset, c);
    }
}

// Renders each word alone at the given size and takes the widest line. Repeated separators give
// empty words, which are skipped. Needs a font, which label checks first.
int PictureMaker::widestWord(const std::string& text, int size) const {
    engine::TextStyle style;
    style.size = size;
    int widest = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start) {
            engine::TextBitmap word =
                engine::TextLayout::render(*font_, text.substr(start, end - start), style);
            for (const engine::TextLine& line : word.lines) widest = std::max(widest, line.width);
        }
        start = end + 1;
    }
    return widest;
}

// Tries sizes downwards one by one, and returns 0 when even kSmallestLabel is too wide or the
// starting size is already below it.
int PictureMaker::wholeWordSize(const std::string& text, int size, int w) const {
    for (; size >= kSmallestLabel; --size)
        if (widestWord(text, size) < w) return size;  // widths are rounded: strictly less fits
    return 0;
}

void PictureMaker::label(Canvas& canvas, const std::string& text, int x, int y, int w, int h,
                         Color3 fill) const {
    if (!font_ || text.empty() || w < 8 || h < 8) return;
    // Counts decoded characters, not bytes, so accented or non-Latin labels are not taken for
    // longer ones.
    int chars = int(engine::TextLayout::decodeUtf8(text).size());
    // The smallest of three limits: 45 percent of the height, the width shared among the letters,
    // and 64. A box of 100 by 40 with 5 letters gives min(18, 34, 64), so 18.
    int size = std::min({h * 45 / 100, w * 17 / (10 * std::max(chars, 1)), 64});
    // The estimate allows 0.59 em a letter, too little for wide letters: the
    // size comes down until every word fits across, so no word breaks apart.
    if (size >= kSmallestLabel) size = wholeWordSize(text, size, w);
    if (size < kSmallestLabel) {
        size = std::min(h * 30 / 100, 14);  // long names wrap over two or three lines
        if (size < kSmallestLabel) return;
        // If no size fits every word, the smallest label size is used anyway and a long word may
        // then break.
        size = std::max(wholeWordSize(text, size, w), kSmallestLabel);
    }
    engine::TextStyle style;
    style.size = size;
    style.box = engine::Size(float(w), float(h));
    style.hAlign = engine::TextHAlign::CENTER;
    style.vAlign = engine::TextVAlign::CENTER;
    engine::TextBitmap bitmap = engine::TextLayout::render(*font_, text, style);
    Color3 ink = textColourOn(fill);
    // Coverage texels are premultiplied white: every byte holds the coverage.
    const engine::PixelBuffer& cov = bitmap.coverage;
    const uint32_t* texels = cov.rgba();
    for (int row = 0; row < cov.height(); ++row)
        for (int col = 0; col < cov.width(); ++col)
            canvas.blend(x + bitmap.left + col, y + bitmap.top + row, ink,
                         int(texels[size_t(row) * cov.width() + col] & 0xff));
}

engine::PictureBytes PictureMaker::draw(const ManifestEntry& e) const {
    // An empty result tells the caller that the size was refused.
    if (!engine::Image::sizeAllowed(e.width, e.height)) return {};
    Canvas canvas{e.width, e.height, engine::PictureBytes(size_t(e.width) * e.height * 4, 0)};
    const int w = e.width, h = e.height, m = e.margin;
    const Color4 fill(e.colour);
    const Color4 edge(shade(e.colour, 70));
    switch (e.fill) {
        case Fill::Transparent:
            break;
        case Fill::Opaque: {
            // One fortieth of the shorter side, at least 1 pixel: 200 by 120 gives 3. The fill is
            // drawn inside the edge colour, which leaves the border showing.
            int border = std::max(1, std::min(w, h) / 40);
            canvas.rect(0, 0, w, h, edge);
            canvas.rect(border, border, w - 2 * border, h - 2 * border, fill);
            label(canvas, e.label, border, border, w - 2 * border, h - 2 * border, e.colour);
            break;
        }
        case Fill::Ellipse: {
            // Unlabelled discs (brushes, particle textures) are one flat colour.
            int rim = e.label.empty() ? 0 : std::max(1, std::min(w, h) / 16);
            ellipse(canvas, 0, 0, w, h, edge);
            ellipse(canvas, rim, rim, w - 2 * rim, h - 2 * rim, fill);
            // The central 70 percent box has its corners just inside the outer ellipse, as 0.7
            // squared twice is 0.98, so the label stays on the disc.
            label(canvas, e.label, w * 15 / 100, h * 15 / 100, w * 70 / 100, h * 70 / 100, e.colour);
            break;
        }
        case Fill::Rounded: {
            int rim = std::max(1, std::min(w, h) / 20);
            int radius = std::min(w, h) / 4;
            roundedRect(canvas, 0, 0, w, h, radius, edge);
            // Taking the rim off the radius keeps both corner curves around the same centre: an 80
            // by 80 picture has rim 4, outer radius 20 and inner radius 16.
            roundedRect(canvas, rim, rim, w - 2 * rim, h - 2 * rim, radius - rim, fill);
            label(canvas, e.label, radius / 2, rim, w - radius, h - 2 * rim, e.colour);
            break;
        }
        case Fill::Bar:
            canvas.rect(m, m, w - 2 * m, h - 2 * m, fill);
            label(canvas, e.label, m, m, w - 2 * m, h - 2 * m, e.colour);
            break;
        case Fill::Mask:
            roundedRect(canvas, m, m, w - 2 * m, h - 2 * m, std::min(w, h) / 6, fill);
            label(canvas, e.label, m, m, w - 2 * m, h - 2 * m, e.colour);
            break;
        case Fill::Rim:
            // An inner ellipse drawn from the top edge leaves the ring thickest at the bottom.
            ellipse(canvas, 0, 0, w, h, fill);
            // Erases rather than paints, because spans overwrite alpha. At 100 by 100 with margin
            // 10, the hole runs from 10 to 90 across and 0 to 80 down, leaving 10 at the sides and
            // 20 at the bottom.
            ellipse(canvas, m, 0, w - 2 * m, h - 2 * m, Color4::TRANSPARENT);
            break;
        case Fill::Background: {
            int horizon = h * 62 / 100;
            canvas.rect(0, 0, w, horizon, fill);
            canvas.rect(0, horizon, w, h - horizon, Color4(shade(e.colour, 75)));
            canvas.rect(0, horizon, w, std::max(2, h / 100), edge);
            // The label ends above the horizon: at height 1000 it starts at 100 and is 420 high,
            // ending at 520 with the horizon at 620.
            label(canvas, e.label, w / 8, h / 10, w * 3 / 4, horizon - h / 5, e.colour);
            const PixelBox& win = e.window;
            if (!win.empty()) {
                // A 4 pixel frame goes round the window, then the window is cleared. This must
                // come last, or the label or ground could cover the opening.
                canvas.rect(win.x - 4, win.y - 4, win.width + 8, win.height + 8, edge);
                canvas.rect(win.x, win.y, win.width, win.height, Color4::TRANSPARENT);
            }
            break;
        }
    }
    // A member of a local is not moved out on return by itself; without std::move the whole pixel
    // buffer would be copied.
    return std::move(canvas.rgba);
}

}  // namespace assets
