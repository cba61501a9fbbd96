#pragma once
// The pancake frying step: three pancakes one after the other. Each cycle: a
// butter is dragged into the pan and melts (the first cycle needs the stove
// button, which also starts the looping fry sound), a ladle scoops batter from
// the bowl and pours it, the ladle comes back as a turner that flips the
// pancake, and the turner carries it onto the plate. 4.0 s after the third
// pancake lands the decoration screen replaces the step.

#include "app/StepLayer.h"
#include "engine/base/Rect.h"
#include "widgets/onTouchListener.h"

namespace engine {
class ParticleSystem;
class Scene;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

class PancakeStep3 : public StepLayer, public onTouchListener {
  public:
    ENGINE_CREATE_FUNC(PancakeStep3)
    PancakeStep3() = default;
    static engine::Scene* createScene();

    /// True while the pan's looping fry sound plays through LoopSound; read
    /// when the app goes to the background and comes back.
    static bool isplaying;

    using StepLayer::init;
    bool init() override;
    /// Stops the fry loop and clears isplaying whenever the step leaves.
    void onExit() override;
    void touchMoved(wbSprite::MoveSprite* sprite, int tag) override;

    void onBtnClicked(engine::Ref* sender, engine::ui::TouchPhase type);
    void boilButter(float dt);
    void jumpToNext();
    /// Once the decoration screen could not be built, next tries again.
    void onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) override;
    void showHand();
    void doNext();
    void showTurner();
    void showPlate();

    int getBatterLevel() const { return m_batterLevel; }
    int getButtersUsed() const { return m_buttersUsed; }
    bool isCarrying() const { return m_carrying; }
    const engine::Rect& getPanRect() const { return m_panRect; }
    const engine::Rect& getTargetRect() const { return m_targetRect; }
    wbSprite::MoveSprite* getLadle() const { return m_ladle; }
    wbSprite::MoveSprite* getButter(int i) const { return m_butters[i]; }
    engine::ui::Button* getStoveButton() const { return m_stoveButton; }
    engine::Sprite* getPancake() const { return m_pancake; }
    engine::Sprite* getPlate() const { return m_plate; }

    static constexpr int kButterTag = 101;
    static constexpr int kLadleTag = 102;
    static constexpr int kTurnerTag = 103;
    static constexpr int kCarryTag = 104;
    static constexpr int kLastBatterLevel = 9;
    static constexpr const char* kFrySound = "juice/sound/fry.mp3";
    static constexpr const char* kBoilKey = "boilButter";

  private:
    void dropButter(wbSprite::MoveSprite* butter);
    void useLadle();
    void flip();
    void carry();
    void pancakeCooked();
    void enableNextButter();
    void nextPancakeRound();
    void onPlateArrived();
    void enableTurner();
    /// The butter plate and every butter not yet used slide by dx; then `then`.
    void slideButters(float dx, const std::function<void()>& then);
    void stopFrying();

    bool m_carrying = false;
    bool m_firstButter = true;
    int m_batterLevel = 6;
    int m_buttersUsed = 0;
    int m_meltTicks = 0;
    engine::Rect m_panRect;
    engine::Rect m_targetRect;
    engine::ui::Button* m_stoveButton = nullptr;
    engine::Sprite* m_fire = nullptr;
    engine::Sprite* m_bowl = nullptr;
    engine::Sprite* m_plate = nullptr;
    engine::Sprite* m_butterPlate = nullptr;
    engine::Sprite* m_bowlBatter = nullptr;
    engine::Sprite* m_ladleBatter = nullptr;
    engine::Sprite* m_pancake = nullptr;
    engine::ParticleSystem* m_oil = nullptr;
    wbSprite::MoveSprite* m_butters[3] = {nullptr, nullptr, nullptr};
    wbSprite::MoveSprite* m_ladle = nullptr;
    engine::Sprite* m_hand = nullptr;
};
