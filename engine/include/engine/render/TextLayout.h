#pragma once
// Lays out and rasterises a UTF-8 string: size in pixels per em, no hinting,
// 8-bit antialiased coverage, glyph origins on whole pixels, advances and
// kerning (kerning table) from the font. Lines break at "\n" and, with a box
// width, greedily at spaces (a word wider than the box breaks between
// characters; spaces at a break are dropped). Text beyond the box is kept.

#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Quad.h"

namespace engine {

class Font;

enum class TextHAlign { LEFT, CENTER, RIGHT };
enum class TextVAlign { TOP, CENTER, BOTTOM };

struct TextStyle {
    int size = 32;  ///< pixels per em
    Size box;       ///< 0 width: no wrapping; 0 height: the block's height
    TextHAlign hAlign = TextHAlign::LEFT;
    TextVAlign vAlign = TextVAlign::TOP;
};

/// One laid-out line, in content pixels (x right, y down from the top).
struct TextLine {
    std::u32string text;
    int x = 0;         ///< left of the line (after alignment)
    int baseline = 0;  ///< y of the baseline
    int width = 0;     ///< advance width without trailing spaces
};

struct TextBitmap {
    /// Coverage as premultiplied white texels (c, c, c, c); empty when nothing
    /// has ink. May reach beyond the content box where text overflows it.
    PixelBuffer coverage;
    /// The content size: the box when both sides are set, otherwise the text's
    /// width and/or block height.
    Size contentSize;
    /// Where the coverage's top-left pixel sits relative to the content box's
    /// top-left corner (x right, y down).
    int left = 0;
    int top = 0;
    int lineHeight = 0;
    std::vector<TextLine> lines;

    /// The quad showing the text for a node whose content box is (0, 0,
    /// contentSize) in node space, mapped to the target by nodeToTarget.
    Quad quad(const AffineTransform& nodeToTarget, const Color4& vertexColor) const;
};

class TextLayout {
  public:
    static TextBitmap render(Font& font, const std::string& utf8, const TextStyle& style);

    /// The vertex colour a label draws with: text colour × node colour ×
    /// opacity, premultiplied.
    static Color4 vertexColor(const Color4& textColor, const Color3& nodeColor, uint8_t opacity);

    /// Code points of UTF-8 text; malformed bytes read as U+FFFD.
    static std::u32string decodeUtf8(const std::string& utf8);
};

}  // namespace engine
