#pragma once
// The first pancake step: a bowl slides in, then milk, baking powder and three
// eggs; each is dragged into the bowl (it counts as soon as it enters the
// bowl's box, during the drag). The milk is poured by tilting or tapping the
// carton, the eggs crack with all input off for 0.7 s. With all five in, a
// whisk comes; 120 stir moves finish the batter and the step moves on to the
// flour and sugar by itself.

#include "app/StepLayer.h"
#include "engine/base/Rect.h"
#include "recipes/InputSwitch.h"
#include "widgets/onTouchListener.h"

namespace engine {
struct Acceleration;
class Event;
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace engine

class PancakeStep1 : public StepLayer, public onTouchListener {
  public:
    ENGINE_CREATE_FUNC(PancakeStep1)
    PancakeStep1() = default;
    /// A new scene holding a new first step; null when it cannot be built.
    static engine::Scene* createScene();

    using StepLayer::init;
    bool init() override;
    /// Switches the input on again when an egg's crack still holds it off.
    void onExit() override;
    /// At the touch end: the step overlay's handling, then the flour step.
    void onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) override;
    /// Tilt handler of the put-down carton (x only; the event may be null).
    virtual void didAccelerate(engine::Acceleration* reading, engine::Event* event);
    void touchMoved(wbSprite::MoveSprite* sprite, int tag) override;
    void touchEnded(wbSprite::MoveSprite* sprite, int tag) override;
    void touchBegan(wbSprite::MoveSprite* sprite, int tag) override;

    void showThings();
    void showHand();
    void pourMilk();
    void isDone();
    void onChooseBack(int tool);
    void doNext();

    // What tests and the autoplay look at.
    int getItemsAdded() const { return m_itemsAdded; }
    int getEggsCracked() const { return m_eggsCracked; }
    int getStirMoves() const { return m_stirMoves; }
    const engine::Rect& getBowlRect() const { return m_bowlRect; }
    const engine::Rect& getToolRect() const { return m_toolRect; }
    wbSprite::MoveSprite* getWhisk() const { return m_whisk; }
    engine::Sprite* getBowlContents() const { return m_bowlContents; }
    unsigned getStirSoundId() const { return m_stirSoundId; }

    static constexpr int kMilkTag = 101;
    static constexpr int kPowderTag = 102;
    static constexpr int kEggTag = 103;
    static constexpr int kWhiskTag = 104;
    static constexpr int kStirsToFinish = 120;

  private:
    void onBowlArrived();
    void autoNextStep();
    void takeIntoBowl(wbSprite::MoveSprite* sprite, int tag);
    void dropMilk(wbSprite::MoveSprite* carton);
    void dropPowder(wbSprite::MoveSprite* box);
    void dropEgg(wbSprite::MoveSprite* egg);
    void onPowderLanded(wbSprite::MoveSprite* box);
    void onEggCracked(wbSprite::MoveSprite* egg, engine::Node* shell);
    void stir();
    void showBatter(const char* file);

    bool m_toolsOffered = false;
    unsigned m_stirSoundId = static_cast<unsigned>(-1);
    int m_tool = 0;
    engine::Vec2 m_crackPoints[3];
    int m_eggsCracked = 0;
    int m_itemsAdded = 0;
    int m_stirMoves = 0;
    engine::Rect m_toolRect;
    engine::Rect m_bowlRect;
    engine::Sprite* m_itemLayer = nullptr;
    engine::Sprite* m_bowlContents = nullptr;
    engine::Sprite* m_bowlBack = nullptr;
    engine::Sprite* m_bowlFront = nullptr;
    wbSprite::MoveSprite* m_milk = nullptr;
    wbSprite::MoveSprite* m_powder = nullptr;
    wbSprite::MoveSprite* m_eggs[3] = {nullptr, nullptr, nullptr};
    wbSprite::MoveSprite* m_whisk = nullptr;
    engine::Sprite* m_hand = nullptr;
    engine::Sprite* m_turnTip = nullptr;
    engine::ParticleSystem* m_milkStream = nullptr;
    engine::Vec2 m_bowlPosition;
    InputSwitch m_input;
};
