#pragma once
// The juice recipe's first screen: the fruits in a horizontal list, each with
// its playable or locked picture. On entry the list slides in and the title
// drops in from the right; 2 s later a first-time player sees the playable
// fruits wiggle, and a fruit unlocked by the last juice is announced (it
// pulses, the list centres it, particles and applause). Tapping a playable
// fruit chooses it (check mark, particles, the scene's next button appears);
// a locked one explains how to earn it. Next starts the chosen fruit's first
// step through the scene-flow controller.

#include <string>
#include <vector>

#include "app/BaseStepLayer.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class BaseScene;
class EventSprite;
class MyScollView;

class MyChooseStep : public BaseStepLayer {
  public:
    static MyChooseStep* create();
    MyChooseStep();
    /// Drops the list pictures from the texture cache.
    ~MyChooseStep() override;

    using BaseStepLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;

    /// The list's item callback: `index` is the item's place in the list.
    void itemClick(EventSprite* item, int index, MyScollView* list);
    /// The hosting scene's next button.
    void nextClick(EventSprite* sprite, int tag, engine::Touch* touch);

    MyScollView* getList() const { return m_list; }
    engine::Sprite* getTitle() const { return m_title; }
    EventSprite* getPickedItem() const { return m_pickedItem; }
    /// The list item of fruit number i; null when it is not in the list.
    EventSprite* itemOfFruit(int i) const;

    static constexpr const char* kBackground = "choose/choose_bg.jpg";
    static constexpr const char* kTitle = "choose/btn_chooseajuice@2x.png";
    static constexpr const char* kCheckMark = "choose/btn_choose@2x.png";
    static constexpr const char* kUnlockParticle = "particle/choose/happParticle.plist";
    static constexpr const char* kLockedText = "Finish the free juice to earn this one!";
    static constexpr const char* kOkPicture = "ui02_btn_ok.png";
    static constexpr float kListHeight = 298;
    /// The scene's next button, in the top right corner: its own place, half
    /// way up the right edge, lies across the fruit row.
    static constexpr float kNextX = 900;
    static constexpr float kNextY = 580;
    static constexpr float kListSpace = 41;
    static constexpr float kListMarginLeft = 30;
    static constexpr float kSlideInSeconds = 2.0f;
    static constexpr float kAnnounceDelay = 2.0f;
    static constexpr float kCentreSeconds = 0.3f;
    static constexpr float kPulseSeconds = 1.0f;
    static constexpr float kPulseScale = 0.8f;
    static constexpr int kParticleZOrder = 50;

  private:
    /// The scene this layer runs in (the controller's current juice scene in play).
    BaseScene* hostScene() const;
    /// Prompts for a first-time player and the announcement of a new unlock.
    void announce();
    void announceUnlock(const std::string& picture);
    /// A particle effect of the file at the point, on this layer; null when it cannot be made.
    engine::Node* addParticles(const std::string& file, const engine::Vec2& point);

    EventSprite* m_pickedItem = nullptr;
    MyScollView* m_list = nullptr;
    engine::Sprite* m_title = nullptr;
    std::vector<std::string> m_particles;
    /// Every list picture this layer put into the texture cache.
    std::vector<std::string> m_pictures;
    bool m_firstEntry = true;
};
