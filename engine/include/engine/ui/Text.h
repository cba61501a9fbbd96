#pragma once
// A text widget: a string drawn in a font at a size, colour and alignment,
// inside an area (0 = fit the text). Its size is the text label's. A font
// that is "" or cannot be loaded falls back to the bundled default font (an
// unloadable name is logged once).

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

class Text : public Widget {
  public:
    ENGINE_CREATE_FUNC(Text)
    static Text* create(const std::string& text, const std::string& font, float fontSize);
    Text();
    ~Text() override;
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return font_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextColor(const Color4& color);
    const Color4& getTextColor() const { return textColor_; }
    void setTextHorizontalAlignment(TextHAlign a);
    TextHAlign getTextHorizontalAlignment() const { return hAlign_; }
    void setTextVerticalAlignment(TextVAlign a);
    TextVAlign getTextVerticalAlignment() const { return vAlign_; }
    /// The box the text is laid out in; zero fits the box to the text.
    void setTextAreaSize(const Size& s);
    const Size& getTextAreaSize() const { return area_; }

    /// The label drawing the text (null only when no font at all loads).
    Label* getLabel() const { return label_; }

  private:
    void rebuildLabel();
    void updateLabel();

    std::string text_;
    std::string font_;
    float fontSize_ = 20;
    Color4 textColor_ = Color4::WHITE;
    TextHAlign hAlign_ = TextHAlign::LEFT;
    TextVAlign vAlign_ = TextVAlign::TOP;
    Size area_;
    Label* label_ = nullptr;
};

}  // namespace engine::ui
