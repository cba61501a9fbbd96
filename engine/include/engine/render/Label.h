#pragma once
// A text node: UTF-8 text in a TrueType/OpenType font at a pixel size, laid
// out in an optional box with alignment and wrapping (see TextLayout), drawn
// in its text colour × node colour × opacity. Anchor (0.5, 0.5); content size
// = the box when both sides are set, the block height for a box of height 0,
// the text's bounds without a box. Text beyond the box is drawn, not clipped.

#include <string>

#include "engine/base/Color.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"

namespace engine {

class Font;

class Label : public Node {
  public:
    /// The bundled default font, DejaVu Sans.
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    /// Null (logged) when the font cannot be loaded.
    static Label* create(const std::string& text, const std::string& fontFile, int size,
                         const Size& box = Size(), TextHAlign hAlign = TextHAlign::LEFT,
                         TextVAlign vAlign = TextVAlign::TOP);
    Label() = default;
    ~Label() override;
    // The plain node init stays reachable beside this one.
    using Node::init;
    bool init(const std::string& text, const std::string& fontFile, const TextStyle& style);

    // Each setter lays the text out again only when the value changes.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    /// Straight RGBA; default opaque white.
    void setTextColor(const Color4& color) { textColor_ = color; }
    const Color4& getTextColor() const { return textColor_; }
    void setBox(const Size& box);
    const Size& getBox() const { return style_.box; }
    void setAlignment(TextHAlign hAlign, TextVAlign vAlign);
    TextHAlign getHAlign() const { return style_.hAlign; }
    TextVAlign getVAlign() const { return style_.vAlign; }
    void setFontSize(int size);
    int getFontSize() const { return style_.size; }

    /// The current layout (lines, line height, coverage).
    const TextBitmap& layout() const { return bitmap_; }
    /// How many times the text was laid out (tests watch re-layouts).
    int layoutCount() const { return layouts_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  private:
    void relayout();

    Font* font_ = nullptr;
    std::string text_;
    TextStyle style_;
    Color4 textColor_ = Color4::WHITE;
    TextBitmap bitmap_;
    int layouts_ = 0;
};

}  // namespace engine
