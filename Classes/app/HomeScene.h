#pragma once
// The title screen: the layout "home.csb" with its title animation, the
// banner taken away while it is built. Play starts the first pancake step
// behind the ads loading screen, more games opens the Java side's page, the
// privacy button opens the privacy policy in the browser, and the back key
// asks whether to quit; yes ends analytics, the director and the process.

#include <functional>

#include "app/BaseLayer.h"

namespace engine {
class Scene;
}

class HomeScene : public BaseLayer {
  public:
    ENGINE_CREATE_FUNC(HomeScene)
    /// A new scene holding a new home screen; null when it cannot be built.
    static engine::Scene* createScene();

    using BaseLayer::init;
    bool init() override;
    /// "in" 0.1 s after entering, then "standby" looping.
    void onEnter() override;
    void onExit() override;

    bool respond() override;
    /// The exit question's yes.
    void onYesClickd(engine::Ref* dialog) override;
    void touchEnd(engine::ui::Widget* widget) override;

    void openPrivacyPolicy(engine::Ref* sender, engine::ui::TouchPhase type);
    void playHomeIntro();
    void playStandby();
    /// The task the ads loading screen runs: the held step replaces home, then "start.mp3".
    static std::function<void()> enterFirstRecipe(engine::Scene* firstStep);
    void reenableInput();

    static constexpr const char* kLayout = "home.csb";
    static constexpr const char* kPrivacyPicture = "home/home_btn_privacy.png";
    static constexpr const char* kPrivacyPolicyUrl = "https://www.kitchengames.example/privacy-policy.html";
    static constexpr const char* kExitText = "Do you want to exit the game?";
    static constexpr const char* kStartSound = "start.mp3";
    static constexpr int kPrivacyZOrder = 51;
    static constexpr int kDialogZOrder = 50;
    static constexpr float kPrivacyMargin = 15;
    static constexpr float kIntroDelay = 0.1f;
};
