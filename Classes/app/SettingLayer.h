#pragma once
// The settings pop-up: a panel with a music switch, an effects switch and a
// close button over a dimmed window that takes every touch. The switches act
// on AudioUtil at once; only the close button stores them (written and
// flushed when the shrinking panel has gone), and it closes once. The back
// key is not handled here.

#include "engine/scene/ColorLayer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
namespace ui {
class Button;
}
}  // namespace engine

class SettingLayer : public engine::ColorLayer {
  public:
    ENGINE_CREATE_FUNC(SettingLayer)
    ~SettingLayer() override;

    using engine::ColorLayer::init;
    bool init() override;
    void onExit() override;

    void onCloseClicked(engine::Ref* sender, engine::ui::TouchPhase type);
    void onMusicClicked(engine::Ref* sender, engine::ui::TouchPhase type);
    void onSoundClicked(engine::Ref* sender, engine::ui::TouchPhase type);

    bool isClosing() const { return m_closing; }

    engine::Sprite* m_panel = nullptr;
    engine::ui::Button* m_musicButton = nullptr;
    engine::ui::Button* m_soundButton = nullptr;

    static constexpr const char* kPanel = "home/setting_bg.png";
    static constexpr const char* kClose = "home/ui02_btn_close1.png";
    static constexpr const char* kSwitchOn = "home/setting_on.png";
    static constexpr const char* kSwitchOff = "home/setting_off.png";
    static constexpr const char* kMusic = "best-day-ever.mp3";
    static constexpr uint8_t kDimOpacity = 125;
    static constexpr float kScaleSeconds = 0.5f;

  private:
    /// Takes every touch so nothing below the pop-up reacts.
    bool swallowSettingTouch(engine::Touch* touch, engine::Event* event);
    /// Stores the switches and leaves the parent.
    void closeAndSaveAudio();
    engine::ui::Button* addSwitch(float x, float y, bool on,
                                  void (SettingLayer::*handler)(engine::Ref*, engine::ui::TouchPhase));

    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    bool m_closing = false;
};
