#pragma once
// The second pancake step: flour and sugar slide in beside the batter bowl.
// The flour is tipped in (all input off while it falls), the sugar is poured
// by tilting or tapping the bag in three frames. With both in, a whisk comes;
// the batter picture changes every 120 stir moves and at 360 the batter is
// done: applause, bursts, and 2.0 s later the frying step.

#include "app/StepLayer.h"
#include "engine/base/Rect.h"
#include "recipes/InputSwitch.h"
#include "widgets/onTouchListener.h"

namespace engine {
struct Acceleration;
class Event;
class Scene;
class Sprite;
}  // namespace engine

class PancakeStep2 : public StepLayer, public onTouchListener {
  public:
    ENGINE_CREATE_FUNC(PancakeStep2)
    PancakeStep2() = default;
    static engine::Scene* createScene();

    using StepLayer::init;
    bool init() override;
    /// Switches the input on again when the falling flour still holds it off.
    void onExit() override;
    /// At the touch end: the step overlay's handling, then the frying step.
    void onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) override;
    /// Tilt handler of the put-down sugar bag (x only; the event may be null).
    virtual void didAccelerate(engine::Acceleration* reading, engine::Event* event);
    void touchMoved(wbSprite::MoveSprite* sprite, int tag) override;
    void touchEnded(wbSprite::MoveSprite* sprite, int tag) override;
    void touchBegan(wbSprite::MoveSprite* sprite, int tag) override;

    void showHand();
    void pourSuagr(float dt);
    void isDone();
    void onChooseBack(int tool);
    void doNext();

    int getItemsAdded() const { return m_itemsAdded; }
    int getStirMoves() const { return m_stirMoves; }
    int getSugarFrame() const { return m_sugarFrame; }
    const engine::Rect& getBowlRect() const { return m_bowlRect; }
    const engine::Rect& getToolRect() const { return m_toolRect; }
    wbSprite::MoveSprite* getWhisk() const { return m_whisk; }
    engine::Sprite* getBatter() const { return m_batter; }

    static constexpr int kSugarTag = 101;
    static constexpr int kFlourTag = 102;
    static constexpr int kWhiskTag = 103;
    static constexpr int kStirsPerFrame = 120;
    static constexpr int kDoneFrame = 5;
    static constexpr const char* kPourKey = "pourSuagr";

  private:
    void autoNextStep();
    void dropFlour(wbSprite::MoveSprite* bag);
    void onFlourLanded(wbSprite::MoveSprite* bag);
    void dropSugar(wbSprite::MoveSprite* bag);
    void onSugarPoured();
    void stir();

    unsigned m_stirSoundId = static_cast<unsigned>(-1);
    int m_tool = 0;
    int m_itemsAdded = 0;
    int m_stirMoves = 0;
    int m_sugarFrame = 1;
    engine::Rect m_toolRect;
    engine::Rect m_bowlRect;
    engine::Sprite* m_batter = nullptr;
    wbSprite::MoveSprite* m_sugar = nullptr;
    wbSprite::MoveSprite* m_flour = nullptr;
    wbSprite::MoveSprite* m_whisk = nullptr;
    engine::Sprite* m_hand = nullptr;
    engine::Sprite* m_turnTip = nullptr;
    engine::Vec2 m_bowlPosition;
    bool m_toolsOffered = false;
    InputSwitch m_input;
};
