#pragma once
// The screen on which the decorated dish is eaten: "temp.png" (written by the
// decoration screen) as bite-able food over a background, covered at first by
// a tap-to-eat picture that slides away at the first touch; every touch that
// reaches the layer plays a bite sound. The layout "android_eat.csb" holds
// next (a new pancake), back (to the decoration screen), more games and the
// camera, which saves a picture of the screen to the photo album once the
// platform grants the permission. The start-over yes returns home behind the
// ads loading screen.
//
// Children: background z 0, the dish z 4, the cover z 20, layout root z 30,
// dialogs z 50 (the result message at its own z 500).
//
// A subclass's create() allocates it with its two pictures, runs init and
// autoreleases it. Overrides of onTouchBegan call this one first.

#include <functional>
#include <memory>
#include <string>

#include "app/StepLayer.h"
#include "services/QLMInternalLibManager.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Image;
class Sprite;
class Touch;
}  // namespace engine

class EatSprite;

class EatLayer : public StepLayer {
  public:
    EatLayer(const std::string& background, const std::string& cover);
    ~EatLayer() override;

    using StepLayer::init;
    /// The layout "android_eat.csb"; false when it cannot be loaded.
    bool init() override;
    /// The buttons and the back key, then "in".
    void onEnterTransitionDidFinish() override;
    /// Forgets the permission callback: a late answer finds no screen.
    void onExit() override;

    /// "eat.mp3"; the first touch also slides the cover away. Takes nothing.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    /// "btn_more" opens more games, "btn_camera" saves a picture.
    void touchEnd(engine::ui::Widget* widget) override;
    /// Back: "previous page.mp3", the eat scene popped, then the back listener.
    void preClick() override;
    /// Next: a new first pancake step in place of both the eat and the decoration scene.
    void onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) override;
    /// Yes of the start-over or the home question: home behind the ads
    /// loading screen. Other dialogs (the save result) are ignored.
    void onYesClickd(engine::Ref* dialog) override;

    /// Called after the back button popped the eat scene.
    void setBackListener(std::function<void()> listener) { m_backListener = std::move(listener); }
    /// The camera: asks for the permission (code 1, mask 0x800000).
    void onFavorBtnClicked(engine::Ref* sender, engine::ui::TouchPhase type);
    /// The answer (on the main thread): code 1 granted saves at the next frame.
    void onPermissionGrantedResult(int requestCode, bool granted);
    /// Draws the running scene without the cover and the buttons and hands
    /// the picture to the album.
    void saveImage();
    /// Cover and buttons back, and the result message.
    virtual void saveSeccussed(bool ok);
    /// A question whose yes starts over (not bound to a button).
    void onHomeBtnClicked(engine::Ref* sender, engine::ui::TouchPhase type);

    /// The task the ads loading screen runs: every scene above the bottom one
    /// popped, the bottom one replaced by the held home scene.
    static std::function<void()> goHomeTask(engine::Scene* home);

    engine::Sprite* getCover() const { return m_cover; }
    EatSprite* getEatSprite() const { return m_eatSprite; }

    static constexpr const char* kLayout = "android_eat.csb";
    static constexpr const char* kEatSound = "eat.mp3";
    static constexpr const char* kBackSound = "previous page.mp3";
    static constexpr const char* kHomeText = "Do you want to start over with a new food?";
    static constexpr const char* kSavedText = "Image was saved to your Camera Roll!";
    static constexpr const char* kFailedText = "Save failed.";
    static constexpr const char* kAlbum = "pancake";
    static constexpr int kHomeDialogTag = 101;
    static constexpr int kPermissionRequestCode = 1;
    static constexpr long kPermissionMask = 0x800000;
    static constexpr float kCoverSlideSeconds = 0.7f;
    static constexpr float kCoverSlideX = -1500;
    static constexpr int kBgZOrder = 0;
    static constexpr int kDishZOrder = 4;
    static constexpr int kCoverZOrder = 20;

  protected:
    /// Hands the picture to the photo album; the callback is told the result.
    virtual void sendToAlbum(engine::Image* image, QLMInternalLibManager::SaveCallback callback);

    std::function<void()> m_backListener;
    bool m_firstTouch = true;
    engine::Sprite* m_cover = nullptr;
    EatSprite* m_eatSprite = nullptr;

  private:
    void hideCover();
    /// A picture is on its way or its result shows: a further camera press or
    /// permission answer would make a second picture.
    bool saveUnderway() const;
    /// Gone with the screen: a permission answer that arrives later is dropped.
    std::shared_ptr<char> m_alive = std::make_shared<char>();
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    bool m_saveScheduled = false;
};
