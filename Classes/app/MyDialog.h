#pragma once
// The juice screens' pop-up: over the dimmed, touch-blocking window a picture
// panel springs open (0.15 s) with an optional message and one or two picture
// buttons, springs shut when a button or the back key is pressed, and one
// frame after it has shut leaves its parent and reports (dialog, tag, button)
// to m_callback. Button 0 is yes or the only button (on the right of two),
// 1 is no; the back key counts as no and is always handled. Its z order is
// 9999, so an opener adding it without one puts it on top.
//
// Opened as: MyDialog::create(text, yes, no), set m_callback, then addChild
// to the scene it covers (the juice scene itself, or the step's host scene).

#include <functional>
#include <string>

#include "app/EventLayer.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class EventSprite;
class MyButton;

class MyDialog : public EventLayer {
  public:
    using Callback = std::function<void(MyDialog* dialog, int tag, int button)>;

    /// An empty `noImage` makes a one-button dialog, an empty `text` one
    /// without a message. Null when a picture cannot be loaded.
    static MyDialog* create(const std::string& text, const std::string& yesImage, const std::string& noImage);
    /// The same over a panel picture of the caller's choice, without a message.
    static MyDialog* createWithPixtrue(const std::string& bgImage, const std::string& yesImage,
                                       const std::string& noImage);
    ~MyDialog() override;

    using EventLayer::init;
    bool init() override;
    /// Registers the back key, then enters.
    void onEnter() override;
    void onExit() override;

    /// The opening animation; taps count once it has ended.
    void show();
    /// Starts closing with the button index; a dialog closes once.
    void dismiss(int button);
    /// The frame after the panel has shut: leaves the parent, then tells the callback.
    void actionEnd(float dt);
    void touchEnd(EventSprite* sprite, int tag, engine::Touch* touch);
    /// Closes as no when open; true in every case.
    virtual bool onBack();

    MyButton* getBtnYes() const { return m_btnYes; }
    MyButton* getBtnNo() const { return m_btnNo; }
    engine::Sprite* getPanel() const { return m_bg; }
    bool isLocked() const { return m_locked; }

    Callback m_callback;

    static constexpr int kZOrder = 9999;
    static constexpr const char* kPanelPicture = "popup.png";
    static constexpr const char* kFont = "myfelt.otf";
    static constexpr int kFontSize = 32;
    static constexpr float kAnimationSeconds = 0.15f;
    static constexpr float kButtonY = 80;
    static constexpr float kButtonSpread = 90;
    static constexpr float kTextRise = 45;

  private:
    static MyDialog* make(std::string text, std::string bgImage, std::string yesImage, std::string noImage);
    /// A button of the picture with the tag, reporting to touchEnd; null when it cannot be loaded.
    MyButton* addButton(const std::string& image, int tag, float x);

    bool m_locked = true;
    bool m_closing = false;
    engine::Sprite* m_bg = nullptr;
    MyButton* m_btnYes = nullptr;
    MyButton* m_btnNo = nullptr;
    int m_chosen = 0;
    std::string m_bgImage;
    std::string m_yesImage;
    std::string m_noImage;
    std::string m_text;
};
