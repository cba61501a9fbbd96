/*
 * Renders text into a coverage bitmap when its content or layout changes, and draws that bitmap as
 * a single quad. init loads the font and holds it for the label's lifetime. The setters store the
 * new value and call relayout, which renders again and updates the content size.
 */
#include "engine/render/Label.h"

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace engine {

Label* Label::create(const std::string& text, const std::string& fontFile, int size, const Size& box,
                     TextHAlign hAlign, TextVAlign vAlign) {
    const TextStyle style{size, box, hAlign, vAlign};
    // A font that does not load has logged its line already.
    return createObject<Label>([&](Label* l) { return l->init(text, fontFile, style); });
}

Label::~Label() {
    // The font is null when init failed before or while loading it.
    if (font_) font_->release();
}

bool Label::init(const std::string& text, const std::string& fontFile, const TextStyle& style) {
    if (!Node::init()) return false;
    font_ = Font::load(fontFile);
    if (!font_) return false;
    font_->retain();
    text_ = text;
    style_ = style;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    // The setters return early on an unchanged value, since each relayout renders the whole text
    // again.
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setBox(const Size& box) {
    if (box == style_.box) return;
    style_.box = box;
    relayout();
}

void Label::setAlignment(TextHAlign hAlign, TextVAlign vAlign) {
    if (hAlign == style_.hAlign && vAlign == style_.vAlign) return;
    style_.hAlign = hAlign;
    style_.vAlign = vAlign;
    relayout();
}

void Label::setFontSize(int size) {
    if (size == style_.size) return;
    style_.size = size;
    relayout();
}

void Label::relayout() {
    bitmap_ = TextLayout::render(*font_, text_, style_);
    ++layouts_;
    setContentSize(bitmap_.contentSize);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const uint8_t opacity = getDisplayedOpacity();
    // Text colour and opacity are applied here and not in the bitmap, so fading or tinting a label
    // needs no relayout.
    if (bitmap_.coverage.empty() || opacity == 0) return;
    renderer.drawQuad(
        bitmap_.quad(nodeToWorld, TextLayout::vertexColor(textColor_, getDisplayedColor(), opacity)));
}

}  // namespace engine
