#pragma once
// The edit frame of a placed decoration: a frame picture over the owner with
// a close button at its top-left corner and a zoom-and-rotate handle at its
// bottom-right. Touching the owner while the frame is hidden shows it (the
// touch goes on to the owner); dragging the handle scales the owner to
// distance / radius (0.5 ... 1.5) and turns it with the finger about the
// frame's centre; releasing a touch that began on the close button removes
// the owner. The frame hides 1.5 s after it was shown by a touch or by
// entering the scene, and 1.0 s after a button is released; never while a
// button is held.
//
// The picture paths must be set before the component is added (the frame is
// built then). A missing frame picture gives an invisible frame of the
// owner's size.

#include <functional>
#include <string>

#include "widgets/TouchComponent.h"

namespace engine {
class Sprite;
}

inline constexpr const char TOUCH_SCALEROTE_COMPONENT[] = "TouchScaleRoteComponent";

class TouchScaleRoteComponent : public TouchComponent {
  public:
    static TouchScaleRoteComponent* create();

    static constexpr float kShowSeconds = 1.5f;
    static constexpr float kReleaseSeconds = 1.0f;
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 1.5f;

    TouchScaleRoteComponent();

    void onEnter() override;
    void onAdd() override;
    void onRemove() override;
    bool touchBeganLis(engine::Touch* touch, engine::Event* event) override;
    void touchMoveLis(engine::Touch* touch, engine::Event* event) override;
    void touchEndLis(engine::Touch* touch, engine::Event* event) override;
    void touchCanceLis(engine::Touch* touch, engine::Event* event) override;

    virtual std::string getEventButtonPath() { return eventButtonPath; }
    virtual void setEventButtonPath(const std::string& path) { eventButtonPath = path; }
    virtual std::string getCloseButtonPath() { return closeButtonPath; }
    virtual void setCloseButtonPath(const std::string& path) { closeButtonPath = path; }
    virtual std::string getUiBgPath() { return uiBgPath; }
    virtual void setUiBgPath(const std::string& path) { uiBgPath = path; }
    /// Builds the frame and its buttons when there is no frame yet.
    virtual void createUI();

    /// Hides a visible frame at once (and cancels its pending hide); nothing
    /// when there is no frame.
    void hideUI();
    /// Shows a hidden frame and hides it 1.0 s later; nothing without a frame.
    void showUI();
    /// Buttons untinted; the frame hides 1.0 s later.
    void endTouch();
    /// The hide timer's call: hides the frame.
    void hideSchedlu(float dt);

    engine::Sprite* getUiBg() const { return uiBg; }
    engine::Sprite* getEventButton() const { return eventButton; }
    engine::Sprite* getCloseButton() const { return closeButton; }
    int getTouchMode() const { return touchMode; }
    float getRadius() const { return radius; }

    /// Told the owner just before the close button removes it.
    std::function<void(engine::Node* owner)> closeCall;

  protected:
    void hideLater(float seconds);
    void cancelHide();

    std::string eventButtonPath = "scaleroteui/dec_btn_zoom.png";
    std::string closeButtonPath = "scaleroteui/dec_btn_close.png";
    std::string uiBgPath = "scaleroteui/controlTip_bg.png";
    engine::Sprite* uiBg = nullptr;
    engine::Sprite* eventButton = nullptr;
    engine::Sprite* closeButton = nullptr;
    int touchMode = 2;
    float radius = 1.0f;
};
