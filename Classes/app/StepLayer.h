#pragma once
// The screen base of every egg and pancake step, the recipe choice screen and
// the decoration and eat screens: the step overlay "wash.csb" whose next
// button goes to onNextClicked (the page sound, then the button disabled, so
// the screen is left once), and the back key asking whether to start over,
// whose yes returns home behind the ads loading screen.

#include <functional>
#include <string>

#include "app/BaseLayer.h"

class StepLayer : public BaseLayer {
  public:
    using BaseLayer::init;
    /// Ignores the name: every step lays the overlay "wash.csb".
    bool init(const std::string& layoutName);
    /// The layout's buttons and the back key, then the next button to onNextClicked.
    void onEnterTransitionDidFinish() override;

    /// The start-over question (tag 100) at z 50; the press is consumed.
    bool respond() override;
    /// Yes on the start-over question: home behind the ads loading screen.
    void onYesClickd(engine::Ref* dialog) override;
    /// At the touch end: "next page.mp3" once and the next button disabled.
    /// Overrides call this first, then change the screen.
    virtual void onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type);

    /// The task the ads loading screen runs: the held home scene replaces the step.
    static std::function<void()> goHomeTask(engine::Scene* home);

    static constexpr const char* kOverlay = "wash.csb";
    static constexpr const char* kStartOverText = "Do you want to start over with a new game?";
    static constexpr int kStartOverTag = 100;
    static constexpr int kDialogZOrder = 50;
    static constexpr const char* kNextSound = "next page.mp3";

  protected:
    StepLayer() = default;
    /// Whether the screen that follows, `next`, was built. When it was not
    /// (null), `screen` logs it and next shows and works again, so a press
    /// can try once more; isNextPending() then holds until the next change.
    bool nextBuilt(const engine::Node* next, const char* screen);
    /// Showing the following screen failed and waits for a press of next.
    bool isNextPending() const { return m_nextPending; }
    /// A step that cannot be played (a picture it needs is missing): `screen`
    /// logs why and next shows and works at once, so the recipe goes on.
    void offerNextAtOnce(const char* screen, const char* why);

  private:
    /// The next button visible and enabled.
    void showNextNow();
    bool m_nextPending = false;
};
