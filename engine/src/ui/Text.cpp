/*
 * Shows a string through an inner label node and keeps the widget's size equal to the label's.
 * Most setters store their value and push the whole state to the label through updateLabel; a new
 * font name replaces the label in rebuildLabel, which falls back to the default font. The label is
 * null when that fails too, and the stored values then wait for the next rebuild.
 */
#include "engine/ui/Text.h"

#include <climits>
#include <cmath>
#include <set>

#include "engine/base/Log.h"
#include "engine/render/Label.h"

namespace engine::ui {
namespace {

// Fonts that failed once go straight to the default font afterwards.
std::set<std::string>& unloadableFonts() {
    // Never deleted, so the set stays usable while other static objects are destroyed at exit.
    static auto* fonts = new std::set<std::string>;
    return *fonts;
}

}  // namespace

Text* Text::create(const std::string& text, const std::string& font, float fontSize) {
    Text* t = create();
    if (!t) return nullptr;
    t->setFontName(font);
    t->setFontSize(fontSize);
    t->setString(text);
    return t;
}

Text::Text() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Text::~Text() {
    if (label_) label_->release();
}

bool Text::init() {
    rebuildLabel();
    return true;
}

void Text::rebuildLabel() {
    if (label_) {
        label_->removeFromParent();
        label_->release();
        label_ = nullptr;
    }
    const int size = static_cast<int>(std::lround(fontSize_));
    bool useDefault = font_.empty() || unloadableFonts().count(font_) != 0;
    Label* label =
        Label::create(text_, useDefault ? Label::kDefaultFont : font_, size, area_, hAlign_, vAlign_);
    if (!label && !useDefault) {
        unloadableFonts().insert(font_);
        warn("Text: font load failed: %s (the default font is used)", font_.c_str());
        label = Label::create(text_, Label::kDefaultFont, size, area_, hAlign_, vAlign_);
    }
    if (label) {
        label_ = label;
        // This reference is the one that rebuildLabel and the destructor give back.
        label_->retain();
        Node::addChild(label_, INT_MIN + 2);
    }
    updateLabel();
}

void Text::updateLabel() {
    if (!label_) {
        // Without a label the requested area is the only size to go by.
        Widget::setContentSize(area_);
        return;
    }
    label_->setString(text_);
    label_->setFontSize(static_cast<int>(std::lround(fontSize_)));
    label_->setTextColor(textColor_);
    label_->setAlignment(hAlign_, vAlign_);
    label_->setBox(area_);
    // Read after the text, font size and box are set, since the label's size depends on them.
    const Size& s = label_->getContentSize();
    Widget::setContentSize(s);
    label_->setPosition(Vec2(s.width / 2, s.height / 2));
}

void Text::setString(const std::string& text) {
    text_ = text;
    updateLabel();
}

void Text::setFontName(const std::string& font) {
    // The same name still rebuilds when there is no label, which gives a failed load another try.
    if (font == font_ && label_) return;
    font_ = font;
    rebuildLabel();
}

void Text::setFontSize(float size) {
    fontSize_ = size;
    updateLabel();
}

void Text::setTextColor(const Color4& color) {
    textColor_ = color;
    updateLabel();
}

void Text::setTextHorizontalAlignment(TextHAlign a) {
    hAlign_ = a;
    updateLabel();
}

void Text::setTextVerticalAlignment(TextVAlign a) {
    vAlign_ = a;
    updateLabel();
}

void Text::setTextAreaSize(const Size& s) {
    area_ = s;
    updateLabel();
}

}  // namespace engine::ui
