#pragma once
// The egg pan step: an oil bottle and an egg slide in from the right. The
// bottle is dragged over the mould (it counts as soon as it enters the
// mould's box) and poured by tilting or tapping it: five oil frames, 0.7 s
// apart. Then the stove button lights the flame and starts the looping fry
// sound, the egg is dragged into the mould and a tap cracks it; the shell
// leaves and the frying step follows. The fry sound keeps playing into it.

#include "app/StepLayer.h"
#include "engine/base/Rect.h"
#include "widgets/onTouchListener.h"

namespace engine {
struct Acceleration;
class Event;
class Node;
class Scene;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

class EggStep2 : public StepLayer, public onTouchListener {
  public:
    ENGINE_CREATE_FUNC(EggStep2)
    EggStep2() = default;
    /// A new scene holding a new pan step; null when it cannot be built.
    static engine::Scene* createScene();

    /// Id of the looping fry sound the stove started, -1 while none plays.
    static int fire_Sound;
    /// Stops the fry sound when one plays and forgets its id.
    static void stopFireSound();
    /// The flame under the pan, flickering over its three frames (z 2).
    static engine::Sprite* addFlame(engine::Node* parent, bool visible);

    using StepLayer::init;
    bool init() override;
    /// Yes on the start-over question also stops the fry sound.
    void onYesClickd(engine::Ref* dialog) override;

    /// The hint: the hand goes from the bottle to the mould, then waits at the stove.
    void showHand();
    /// The touch-down on the egg lying in the mould cracks it.
    void touchBegan(wbSprite::MoveSprite* sprite, int tag) override;
    /// The drop test: an item counts as soon as its position enters the mould's box.
    void touchMoved(wbSprite::MoveSprite* sprite, int tag) override;
    /// Tilt handler of the bottle on the pan (x only; the event may be null).
    void didAcceleration(engine::Acceleration* reading, engine::Event* event);
    /// One oil frame (scheduled every 0.7 s).
    void pourOil(float dt);
    /// The stove button: flame, fry sound, and the egg may be dragged.
    void onBtnClicked(engine::Ref* sender, engine::ui::TouchPhase type);
    /// The frying step replaces this one.
    void jumpToNext();
    /// Once the frying step could not be built, next tries again.
    void onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) override;

    int getOilCount() const { return m_oilCount; }
    bool isEggPlaced() const { return m_eggPlaced; }
    const engine::Rect& getMouldRect() const { return m_mouldRect; }
    wbSprite::MoveSprite* getBottle() const { return m_bottle; }
    wbSprite::MoveSprite* getEgg() const { return m_egg; }
    engine::Sprite* getOil() const { return m_oil; }
    engine::Sprite* getFire() const { return m_fire; }
    engine::Sprite* getHand() const { return m_hand; }
    engine::Sprite* getTiltHint() const { return m_tiltHint; }
    engine::ui::Button* getStoveButton() const { return m_stoveButton; }

    static constexpr int kEggTag = 101;
    static constexpr int kBottleTag = 102;
    static constexpr int kOilFrames = 5;
    static constexpr float kOilInterval = 0.7f;
    static constexpr const char* kOilKey = "pourOil";
    static constexpr const char* kFrySound = "fry.mp3";
    static constexpr const char* kRawEggPattern = "eggs/step2/%s1.png";

  private:
    void dropEgg();
    void dropBottle();
    void parkHandAtStove();
    void hideHand();

    int m_oilCount = 0;
    engine::Rect m_mouldRect;
    bool m_eggPlaced = false;
    engine::Sprite* m_oil = nullptr;
    wbSprite::MoveSprite* m_bottle = nullptr;
    wbSprite::MoveSprite* m_egg = nullptr;
    engine::Sprite* m_fire = nullptr;
    engine::ui::Button* m_stoveButton = nullptr;
    engine::Sprite* m_hand = nullptr;
    engine::Sprite* m_tiltHint = nullptr;
};
