#pragma once
// An animated more-games icon fed by the icons the Java more-games object
// downloads: the button picture with the current app icon masked inside it,
// a particle effect or an icon change every 7 s, a press animation, and a
// click callback. No screen of the game creates one yet.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/render/Sprite.h"
#include "services/android/QLMMoreGameDelegate.h"

namespace engine {
class ClipNode;
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

class QLMMoreGameButton : public engine::Sprite, public QLMMoreGameDelegate {
  public:
    using ClickCallback = std::function<void(QLMMoreGameButton* button)>;

    /// withParticles: every 7 s a particle effect plays; else the icon changes.
    static QLMMoreGameButton* create(bool withParticles);
    explicit QLMMoreGameButton(bool withParticles);
    /// Stops being the manager's delegate.
    ~QLMMoreGameButton() override;

    bool init() override;
    /// Becomes the more-games manager's delegate, asks it to refresh, takes touches and
    /// builds the button on the next frame.
    void updateButtonInfo();
    /// Reads the pictures the Java side downloaded and shows the button with the first app icon.
    void initButton();
    /// Puts the next downloaded icon in (the first app icon where there is none).
    void changeIcon(float dt);
    void showParticleEffect(float dt);
    /// A pulse that repeats forever; nothing schedules it.
    void repeatFunc(float dt);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    /// Upright and at the button size in 0.3 s, back at the saved position when it was moved.
    void showButton();
    static bool isLandscape();
    /// The button's distance from the screen edges (horizontal, vertical):
    /// 18 and 10 by default; with `fromDevice`, 100 on tablets, else 92 in
    /// landscape and 60 in portrait, the vertical one as that many
    /// density-independent pixels in layout points (times the density, times
    /// the 640-point layout height over the frame height).
    static engine::Size getMarginSize(bool fromDevice);

    /// Rebuilds the button on the next frame.
    void downloadImagesFinished() override;

    void setClickCallback(ClickCallback callback) { click_ = std::move(callback); }
    void setSavedPosition(const engine::Vec2& position) { savedPosition_ = position; }
    const engine::Size& getButtonSize() const { return buttonSize_; }
    const engine::Size& getSmallButtonSize() const { return smallButtonSize_; }
    const engine::Size& getIconSize() const { return iconSize_; }
    /// The icon sprite inside the mask (null before the button is built).
    engine::Sprite* getIcon() const { return icon_; }

    /// The index of the next icon, shared by every button.
    static size_t& iconIndex();

  private:
    bool containsTouch(const engine::Touch* touch) const;
    /// The icon picture for a list entry: the entry, else the first app icon.
    std::string iconFor(size_t index) const;

    bool withParticles_;
    engine::Size smallButtonSize_, buttonSize_, iconSize_;
    engine::Node* iconHolder_ = nullptr;  // the clip node, or a plain node without the mask
    engine::Sprite* icon_ = nullptr;
    engine::EventListenerTouchOneByOne* listener_ = nullptr;  // retained
    engine::Vec2 savedPosition_;
    ClickCallback click_;
    std::vector<std::string> icons_;
    std::string firstIcon_;
};
