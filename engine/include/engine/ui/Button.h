#pragma once
// A push button of up to three pictures (normal, pressed, disabled), loaded by
// file name. Its size is the normal picture's unless one is set, which
// stretches the pictures. A normal picture that cannot be loaded is replaced
// by the StandInPicture (logged), so the button still has a size to press.
//
// Shown: the pressed picture while highlighted (the normal one when there is
// none), even while disabled; else, while disabled, the disabled picture (the
// normal one when there is none); else the normal picture.

#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class PictureSlot;

class Button : public Widget {
  public:
    ENGINE_CREATE_FUNC(Button)
    /// Null (logged) when no normal picture is named.
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    Button();
    ~Button() override;

    /// Reloads all three pictures; a pressed or disabled picture that cannot
    /// be loaded is left out, a normal one gives way to the stand-in (each
    /// logged). False when the normal one failed.
    bool loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    bool loadTextureNormal(const std::string& file);
    bool loadTexturePressed(const std::string& file);
    bool loadTextureDisabled(const std::string& file);
    const std::string& getNormalFile() const;

    /// A set size stretches the pictures (also after later reloads).
    void setContentSize(const Size& s) override;

    /// While highlighted the picture grows to 1 + zoomScale in 0.05 s and
    /// shrinks back on release; the hit area stays.
    void setPressedZoom(bool on) { pressedZoom_ = on; }
    bool isPressedZoom() const { return pressedZoom_; }
    void setZoomScale(float s) { zoomScale_ = s; }
    float getZoomScale() const { return zoomScale_; }
    static constexpr float kZoomSeconds = 0.05f;

    /// The picture shown now: 0 normal, 1 pressed, 2 disabled (tests).
    int shownPicture() const { return shown_; }

  protected:
    void updateAppearance() override;

  private:
    void fitPictures();

    std::unique_ptr<PictureSlot> normal_, pressed_, disabled_;
    bool sizeSet_ = false;
    bool pressedZoom_ = false;
    float zoomScale_ = 0.1f;
    bool zoomed_ = false;
    int shown_ = 0;
};

}  // namespace engine::ui
