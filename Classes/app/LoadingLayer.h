#pragma once
// The start-up screen: one full-screen picture; half a second after the
// transition into its scene has finished it replaces itself with the home
// screen, starts the music and asks for the promotional pop-up. The back key
// is consumed and changes nothing. The home screen is `HomeScene` unless the
// host asks for the code-built menu `HomeUI` before the launch.

#include "app/BaseLayer.h"

namespace engine {
class Scene;
}

class LoadingLayer : public BaseLayer {
  public:
    ENGINE_CREATE_FUNC(LoadingLayer)

    using BaseLayer::init;
    /// No layout; the picture at the centre of the scene. A picture that
    /// cannot be loaded is logged and left out: the screen still hands over.
    bool init() override;
    void onEnterTransitionDidFinish() override;

    /// Home screen (no transition), then the music, then the promotional pop-up.
    void goHomeAfterSplash();

    /// The home screens the start-up screen can hand over to.
    enum class Home { Main, Menu };
    /// The one start-up hands over to (Main unless the host sets it before the launch).
    static Home handOverTo;
    /// A new scene of the home `handOverTo` names; null when it cannot be built.
    static engine::Scene* createHomeScene();

    static constexpr const char* kPicture = "adLoading/1136x768.jpg";
    static constexpr const char* kMusic = "best-day-ever.mp3";
    static constexpr float kHandOverDelay = 0.5f;
};
