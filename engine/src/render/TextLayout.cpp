/*
 * Lays out UTF-8 text with FreeType and rasterises it into one coverage bitmap, which a quad later
 * tints. The render function decodes the string, measures its glyphs, wraps each paragraph into
 * ranges of glyph indices, aligns these lines in the box and merges the glyph pictures. The face
 * carries state between these steps: its pixel size is set before measuring, and each loaded glyph
 * replaces the one before it in the face's slot.
 */
#include "engine/render/TextLayout.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/PixelMath.h"

namespace engine {
namespace {

// A glyph of the text with its unhinted advance (26.6 pixels).
struct Glyph {
    char32_t cp;
    FT_UInt index;
    FT_Pos advance;
};

struct Shaper {
    FT_Face face;
    bool kerning;

    // Index 0 is the font's missing glyph, so a pair that contains it gets no kerning; a failed
    // lookup also counts as zero.
    FT_Pos kern(FT_UInt left, FT_UInt right) const {
        if (!kerning || !left || !right) return 0;
        FT_Vector d{};
        return FT_Get_Kerning(face, left, right, FT_KERNING_UNFITTED, &d) == 0 ? d.x : 0;
    }
    Glyph glyph(char32_t cp) const {
        FT_UInt index = FT_Get_Char_Index(face, cp);
        FT_Pos advance = 0;
        // Dropping ten fraction bits turns 8.5 pixels from 557056 into 544. A glyph that cannot be
        // loaded stays in the list with advance 0, so indices still match the text.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0)
            advance = face->glyph->linearHoriAdvance >> 10;  // 16.16 → 26.6
        return {cp, index, advance};
    }
};

struct LineRange {
    size_t begin, end;  // glyph indices; trailing spaces excluded from width
};

// 26.6 width of glyphs [begin, end) up to the end of the last non-space.
FT_Pos widthOf(const Shaper& s, const std::vector<Glyph>& g, size_t begin, size_t end) {
    // For "a b " with advances 640, 256, 640, 256 and no kerning, pen ends at 1792 but inked stays
    // at 1536, which is 24 pixels. Spaces alone give 0.
    FT_Pos pen = 0, inked = 0;
    for (size_t i = begin; i < end; ++i) {
        pen += (i > begin ? s.kern(g[i - 1].index, g[i].index) : 0) + g[i].advance;
        if (g[i].cp != U' ') inked = pen;
    }
    return inked;
}

// Greedy wrapping of one paragraph (no "\n" inside) into lines.
void wrapParagraph(const Shaper& s, const std::vector<Glyph>& g, size_t begin, size_t end, FT_Pos maxWidth,
                   std::vector<LineRange>& lines) {
    size_t start = begin;
    // The body runs at least once, so an empty paragraph still yields one empty line.
    do {
        FT_Pos pen = 0;
        size_t lastBreak = std::string::npos;  // first space of the latest run of spaces
        size_t next = end, stop = end;
        for (size_t i = start; i < end; ++i) {
            const FT_Pos after = pen + (i > start ? s.kern(g[i - 1].index, g[i].index) : 0) + g[i].advance;
            // Spaces never force a break; they may hang over the edge. The first glyph of a line
            // is accepted however wide it is, which makes every pass advance and the loop end.
            // With glyphs 10 pixels wide and a limit of 35, "ab cd" overflows at "c" and splits
            // into "ab" and "cd".
            if (maxWidth > 0 && g[i].cp != U' ' && after > maxWidth && i > start) {
                // Breaking at a space that opens the line would leave that line empty, so such a
                // line is cut before the overflowing glyph instead.
                if (lastBreak != std::string::npos && lastBreak > start) {
                    stop = lastBreak;
                    next = lastBreak;
                    while (next < end && g[next].cp == U' ') ++next;
                } else {
                    stop = next = i;
                }
                break;
            }
            if (g[i].cp == U' ' && (i == start || g[i - 1].cp != U' ')) lastBreak = i;
            pen = after;
        }
        lines.push_back({start, stop});
        start = next;
    } while (start < end);
}

struct PlacedGlyph {
    int x, y;  // whole-pixel origin in content pixels
    FT_UInt index;
};

}  // namespace

std::u32string TextLayout::decodeUtf8(const std::string& utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        // Encoded surrogates are treated as malformed. After bad input the scan moves on by a
        // single byte, so it cannot stall and picks up again at the next valid sequence.
        size_t len = decodeUtf8At(utf8, i, cp);
        if (len > 0 && isSurrogate(cp)) len = 0;
        out.push_back(len > 0 ? cp : U'\uFFFD');
        i += len > 0 ? len : 1;
    }
    return out;
}

Color4 TextLayout::vertexColor(const Color4& text, const Color3& node, uint8_t opacity) {
    const Color3 c(uint8_t(mul255(text.r, node.r)), uint8_t(mul255(text.g, node.g)),
                   uint8_t(mul255(text.b, node.b)));
    // The engine:: qualifier is needed, because the plain name would find this member function
    // instead.
    return engine::vertexColor(c, uint8_t(mul255(text.a, opacity)));
}

Quad TextBitmap::quad(const AffineTransform& nodeToTarget, const Color4& vertexColor) const {
    Quad q;
    q.transform = nodeToTarget;
    const float w = float(coverage.width()), h = float(coverage.height());
    // Bitmap rows count down from the top while node space grows upwards. With a content height of
    // 40, top 4 and h 30, the rectangle starts at y = 6.
    q.rect = Rect(float(left), contentSize.height - float(top) - h, w, h);
    // The quad points into this bitmap, so the TextBitmap must outlive it.
    q.texture = coverage.empty() ? nullptr : &coverage;
    q.texRect = Rect(0, 0, w, h);
    q.color = vertexColor;
    return q;
}

TextBitmap TextLayout::render(Font& font, const std::string& utf8, const TextStyle& style) {
    TextBitmap out;
    // A box wider or taller than any picture cannot be drawn, and its sides
    // are taken as whole pixels below: refused before that.
    if (style.box.width > Image::kMaxSide || style.box.height > Image::kMaxSide) {
        warn("Label: layout failed: %s (text too large)", font.name().c_str());
        return out;
    }
    FT_Face face = font.face();
    if (!face || style.size <= 0 || FT_Set_Pixel_Sizes(face, 0, FT_UInt(style.size)) != 0) {
        warn("Label: layout failed: %s", font.name().c_str());
        return out;
    }
    const Shaper shaper{face, FT_HAS_KERNING(face) != 0};
    // y_scale turns font units into 26.6 pixels. Ascender and line height are rounded to whole
    // pixels once, so all baselines lie equally far apart.
    const FT_Fixed yScale = face->size->metrics.y_scale;
    const int ascender = int(std::lround(FT_MulFix(face->ascender, yScale) / 64.0));
    out.lineHeight = int(std::lround(FT_MulFix(face->height, yScale) / 64.0));

    std::vector<Glyph> glyphs;
    // A newline gets a placeholder that only separates paragraphs and never enters a line range.
    for (char32_t cp : decodeUtf8(utf8)) glyphs.push_back(cp == U'\n' ? Glyph{cp, 0, 0} : shaper.glyph(cp));

    // Zero means no wrapping, as wrapParagraph tests for a positive limit.
    const FT_Pos maxWidth = style.box.width > 0 ? FT_Pos(std::floor(style.box.width * 64.0)) : 0;
    std::vector<LineRange> ranges;
    for (size_t start = 0;;) {
        size_t nl = start;
        while (nl < glyphs.size() && glyphs[nl].cp != U'\n') ++nl;
        wrapParagraph(shaper, glyphs, start, nl, maxWidth, ranges);
        // Text that ends in a newline has made one more pass by now, with an empty paragraph, and
        // so gets a last empty line.
        if (nl >= glyphs.size()) break;
        start = nl + 1;
    }

    int textWidth = 0;
    for (const LineRange& r : ranges) {
        TextLine line;
        line.text.reserve(r.end - r.begin);
        for (size_t i = r.begin; i < r.end; ++i) line.text.push_back(glyphs[i].cp);
        line.width = int((widthOf(shaper, glyphs, r.begin, r.end) + 32) >> 6);
        textWidth = std::max(textWidth, line.width);
        out.lines.push_back(std::move(line));
    }
    const int blockHeight = out.lineHeight * int(out.lines.size());
    const int boxW = style.box.width > 0 ? int(std::floor(style.box.width)) : textWidth;
    const int boxH = style.box.height > 0 ? int(std::floor(style.box.height)) : blockHeight;
    out.contentSize = Size(style.box.width > 0 ? style.box.width : float(textWidth),
                           style.box.height > 0 ? style.box.height : float(blockHeight));
    // A block taller than the box starts above it unless aligned to the top. Floor also rounds
    // negative offsets down: box 20 and block 25 give -3 when centred.
    const int blockTop = style.vAlign == TextVAlign::TOP      ? 0
                         : style.vAlign == TextVAlign::CENTER ? int(std::floor((boxH - blockHeight) / 2.0))
                                                              : boxH - blockHeight;

    // Place every glyph on whole pixels, then find the ink's extent.
    std::vector<PlacedGlyph> placed;
    for (size_t k = 0; k < out.lines.size(); ++k) {
        TextLine& line = out.lines[k];
        line.x = style.hAlign == TextHAlign::LEFT     ? 0
                 : style.hAlign == TextHAlign::CENTER ? int(std::floor((boxW - line.width) / 2.0))
                                                      : boxW - line.width;
        line.baseline = blockTop + ascender + int(k) * out.lineHeight;
        FT_Pos pen = 0;
        for (size_t i = ranges[k].begin; i < ranges[k].end; ++i) {
            // The pen stays in 26.6 and only each glyph's origin is rounded, so rounding errors do
            // not add up along the line.
            if (i > ranges[k].begin) pen += shaper.kern(glyphs[i - 1].index, glyphs[i].index);
            if (glyphs[i].cp != U' ')
                placed.push_back({line.x + int((pen + 32) >> 6), line.baseline, glyphs[i].index});
            pen += glyphs[i].advance;
        }
    }

    struct Ink {
        int x, y;  // top-left in content pixels
        int w, h;
        std::vector<uint8_t> alpha;
    };
    std::vector<Ink> inks;
    // The bounds start as the whole content box and only grow. Ink that overhangs to the left or
    // top makes x0 or y0 negative instead of being cut off.
    int x0 = 0, y0 = 0, x1 = int(std::ceil(out.contentSize.width)),
        y1 = int(std::ceil(out.contentSize.height));
    for (const PlacedGlyph& p : placed) {
        if (FT_Load_Glyph(face, p.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
            continue;
        const FT_Bitmap& bm = face->glyph->bitmap;
        if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) continue;
        Ink ink{
            p.x + face->glyph->bitmap_left, p.y - face->glyph->bitmap_top, int(bm.width), int(bm.rows), {}};
        // The next load overwrites the slot's bitmap, so the coverage is copied out. It goes row
        // by row because pitch can exceed the width.
        ink.alpha.resize(size_t(ink.w) * ink.h);
        for (int r = 0; r < ink.h; ++r)
            std::copy_n(bm.buffer + ptrdiff_t(r) * bm.pitch, ink.w, ink.alpha.data() + size_t(r) * ink.w);
        x0 = std::min(x0, ink.x);
        y0 = std::min(y0, ink.y);
        x1 = std::max(x1, ink.x + ink.w);
        y1 = std::max(y1, ink.y + ink.h);
        inks.push_back(std::move(ink));
    }
    // Text without ink still returns its lines and content size; only the coverage stays empty,
    // and quad then carries no texture.
    if (inks.empty()) return out;
    if (!out.coverage.allocate(x1 - x0, y1 - y0, PixelFormat::RGBA8888)) {
        warn("Label: layout failed: %s (text too large)", font.name().c_str());
        return out;
    }
    out.left = x0;
    out.top = y0;
    uint32_t* dst = out.coverage.rgba();
    const int stride = out.coverage.width();
    for (const Ink& ink : inks) {
        for (int r = 0; r < ink.h; ++r) {
            uint32_t* row = dst + size_t(ink.y - y0 + r) * stride + (ink.x - x0);
            for (int c = 0; c < ink.w; ++c) {
                const uint32_t a = ink.alpha[size_t(r) * ink.w + c];
                if (!a) continue;
                // Overlapping glyphs combine like premultiplied "over".
                const uint32_t v = std::min<uint32_t>(255, a + mul255(row[c] >> 24, 255 - a));
                // Writing the same value to all four channels gives premultiplied white, which the
                // vertex colour can tint: 0x80 becomes 0x80808080.
                row[c] = v * 0x01010101u;
            }
        }
    }
    return out;
}

}  // namespace engine
