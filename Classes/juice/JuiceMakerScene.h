#pragma once
// The scene every juice step layer runs in: a BaseScene whose next button
// ("btn_next@2x.png", right edge) and previous button ("btn_back@2x.png",
// left edge) slide in from their screen edge when shown, whose presses play
// the page sounds, and whose back key opens the start-over dialog. Yes in it
// goes home behind the ads loading screen; no (or the back key) only closes it.

#include "app/BaseScene.h"

class JuiceMakerScene : public BaseScene {
  public:
    /// A scene holding `layer` (when not null); null when init fails.
    static JuiceMakerScene* create(BaseStepLayer* layer);

    void nextClick(EventSprite* sprite, int tag, engine::Touch* touch) override;
    void preClick(EventSprite* sprite, int tag, engine::Touch* touch) override;
    void showNextButton(bool show) override;
    void showPreButton(bool show) override;
    void initButton() override;
    /// Opens the start-over dialog on this scene; the press is consumed.
    virtual bool onBack();

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    static constexpr const char* kNextPicture = "btn_next@2x.png";
    static constexpr const char* kPrePicture = "btn_back@2x.png";
    static constexpr const char* kStartOverText = "Do you want to start over with a new game?";
    static constexpr const char* kYesPicture = "ui02_btn_yes.png";
    static constexpr const char* kNoPicture = "ui02_btn_no.png";
    static constexpr const char* kNextSound = "next page.mp3";
    static constexpr const char* kPreSound = "previous page.mp3";

  private:
    /// The yes button of the start-over dialog: home behind the ads loading screen.
    static void startOver();
};
