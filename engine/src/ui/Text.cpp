#include "engine/ui/Text.h"

namespace engine::ui {

Text* Text::create(const std::string& text, const std::string& font, float fontSize) {
    Text* t = create();
    if (!t) return nullptr;
    t->setFontName(font);
    t->setFontSize(fontSize);
    t->setString(text);
    return t;
}

Text::Text() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

void Text::setString(const std::string& text) {
    text_ = text;
    refresh();
}

void Text::setFontName(const std::string& font) {
    font_ = font;
    refresh();
}

void Text::setFontSize(float size) {
    fontSize_ = size;
    refresh();
}

void Text::setTextColor(const Color4& color) {
    textColor_ = color;
    refresh();
}

void Text::setTextHorizontalAlignment(TextHAlign a) {
    hAlign_ = a;
    refresh();
}

void Text::setTextVerticalAlignment(TextVAlign a) {
    vAlign_ = a;
    refresh();
}

void Text::setTextAreaSize(const Size& s) {
    area_ = s;
    refresh();
}

void Text::refresh() {
    // The label that draws the text comes with the node-side graphics; until
    // then the widget's size is its area.
    setContentSize(area_);
}

}  // namespace engine::ui
