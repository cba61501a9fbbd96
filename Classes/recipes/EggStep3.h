#pragma once
// The egg frying step: the raw egg fries under a 12 s timer. A face climbs a
// progress bar in three stages of 4 s while the egg browns; after the first
// stage a spatula slides in and is dragged onto the egg to lift it. Lifted
// before the second stage ends, the egg is good and next leads to the result;
// lifted later, it is burnt and the pan step starts the egg again. The fry
// sound the pan step started stops whenever this step is left.

#include "app/StepLayer.h"
#include "engine/base/Rect.h"
#include "widgets/onTouchListener.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class EggStep3 : public StepLayer, public onTouchListener {
  public:
    ENGINE_CREATE_FUNC(EggStep3)
    EggStep3() = default;
    /// A new scene holding a new frying step; null when it cannot be built.
    static engine::Scene* createScene();

    using StepLayer::init;
    bool init() override;
    /// Yes on the start-over question also stops the fry sound.
    void onYesClickd(engine::Ref* dialog) override;
    /// At the touch end: the overlay's handling, the fry sound off, the result step.
    void onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) override;

    /// The progress bar slides in (0.5 s after entering).
    void showTimer();
    /// The bar has arrived: the 12 s timer starts.
    void timeChage();
    /// One browning stage (scheduled every 1.2 s, stages 3 to 5).
    void eggChange(float dt);
    /// t = 4 s: the spatula comes.
    void firstChange();
    /// t = 8 s: the egg is burnt.
    void secondChange();
    /// t = 12 s: the face rests at the top.
    void timeOver();
    /// The lift: the spatula's position entering the egg's box.
    void touchMoved(wbSprite::MoveSprite* sprite, int tag) override;
    /// Back to the pan step after a burnt egg.
    void jumpBack();

    bool isInTime() const { return m_inTime; }
    int getCookStage() const { return m_cookStage; }
    const engine::Rect& getEggRect() const { return m_eggRect; }
    engine::Sprite* getEgg() const { return m_egg; }
    engine::Sprite* getFace() const { return m_face; }
    wbSprite::MoveSprite* getSpatula() const { return m_spatula; }

    static constexpr int kSpatulaTag = 101;
    static constexpr int kLastStage = 5;
    static constexpr float kStageInterval = 1.2f;
    static constexpr float kStageSeconds = 4;
    static constexpr float kFaceClimb = 93;
    static constexpr float kTimerShift = 83;
    static constexpr const char* kStageKey = "eggChange";
    static constexpr const char* kStagePattern = "eggs/step3/%s%d.png";

  private:
    void armSpatula();

    engine::Rect m_eggRect;
    bool m_inTime = true;
    int m_cookStage = 2;
    engine::Sprite* m_timerNode = nullptr;
    engine::Sprite* m_egg = nullptr;
    engine::Sprite* m_face = nullptr;
    wbSprite::MoveSprite* m_spatula = nullptr;
};
