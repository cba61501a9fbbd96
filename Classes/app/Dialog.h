#pragma once
// A modal message box: the question layout "velaUI/pop_up.csb" (buttons
// "btn_yes", "btn_no") or the message layout "velaUI/pop_ok.csb", its text
// node "pop_Text" showing the message, over a dimming EventLayer. "in" plays
// when it is shown and "out" when it closes; then it removes itself.
//
// The pressed button is told to the listener at once, even while "in" plays,
// and at most once: a press or a close clears the listener. The back key
// closes the open dialog silently and counts as handled; while "in" plays it
// does nothing, so a later press is still told. A dialog closes once: a second close,
// in the same frame or later, does nothing. Without its layout (or without
// the "in"/"out" animations) the dialog still dims, and closes at once.
//
// Opened as: Dialog::create(true, text), setOnBtnClickListner(screen), then
// addChild to the screen (z 50, or no z for the dialog's own 500).

#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

class onButtonClickListener;

namespace engine::ui {
class Timeline;
}

class Dialog : public engine::Layer {
  public:
    /// Null when the dialog cannot be built.
    static Dialog* create(bool yesNo, const std::string& message);
    ~Dialog() override;

    using engine::Layer::init;
    bool init() override;
    /// Binds the layout's buttons and the back key.
    void onEnterTransitionDidFinish() override;

    /// A null listener is ignored (the old one stays).
    void setOnBtnClickListner(onButtonClickListener* listener);
    /// Starts closing (and clears the listener) when the dialog is open.
    void setDialogGone(engine::Node* sender);
    virtual void touchBtn(engine::Ref* sender, engine::ui::TouchPhase type);
    /// Gives every button of the subtree the handler touchBtn.
    void addLis(engine::Node* node);

    bool isLocked() const { return m_locked; }
    bool isClosing() const { return m_closing; }
    engine::Node* getRoot() const { return m_root; }

    static constexpr const char* kYesNoLayout = "velaUI/pop_up.csb";
    static constexpr const char* kOkLayout = "velaUI/pop_ok.csb";
    static constexpr int kOwnZOrder = 500;

  protected:
    Dialog(bool yesNo, std::string message);

  private:
    /// Last frame of "in": the dialog is open.
    void showEnd();
    /// Last frame of "out": the dialog leaves its parent.
    void hideEnd();

    bool m_yesNo;
    std::string m_message;
    bool m_locked = false;
    bool m_closing = false;
    engine::ui::Timeline* m_timeline = nullptr;
    engine::Node* m_root = nullptr;
    onButtonClickListener* m_listener = nullptr;
};
