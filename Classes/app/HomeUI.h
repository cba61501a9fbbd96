#pragma once
// A home menu built in code: a pulsing start button in the middle that leads
// to the recipe choice behind the ads loading screen, and two small buttons
// pinned to the top right corner for the settings pop-up and the favourites
// album. Building it resets both plate choices to the first plate.

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
}

class HomeUI : public engine::Layer {
  public:
    ENGINE_CREATE_FUNC(HomeUI)
    /// A new scene holding a new HomeUI; null when it cannot be built.
    static engine::Scene* createScene();

    using engine::Layer::init;
    bool init() override;

    /// Acts on the end of a tap, by the sender's tag.
    void onButtonClicked(engine::Ref* sender, engine::ui::TouchPhase type);
    /// The loading screen's task: clears itself, then the recipe choice replaces the running scene.
    static void enterChooseStep();

    static constexpr int kFavoriteTag = 101;
    static constexpr int kStartTag = 103;
    static constexpr int kSettingTag = 104;
    static constexpr int kSettingZOrder = 20;
    static constexpr const char* kSettingPicture = "home/btn_setting@2x.png";
    static constexpr const char* kFavoritePicture = "home/btn_fav@2x.png";
    static constexpr const char* kStartPicture = "home/btn_start@2x.png";
    static constexpr const char* kStartSound = "start.mp3";
    static constexpr const char* kFirstPlate = "pancake/2/plate1.png";
    static constexpr float kPulseScale = 0.8f;
    static constexpr float kPulseSeconds = 0.8f;
};
