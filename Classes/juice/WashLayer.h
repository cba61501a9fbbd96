#pragma once
// The washing screen of the juice recipe: a bowl with two dirty fruits slides
// in from the left; the player turns the faucet on and drags the fruits, the
// lower one first, into the sink. A fruit in running water spins and jiggles
// while its dirt fades (4.0 s), sparkles, and 0.8 s later slides out clean to
// the right. After the second fruit the fruit's next step is prepared, which
// shows the hosting scene's next button. Either the faucet or the first
// fruit may come first: a fruit lying in still water waits for the faucet.

#include <array>

#include "app/BaseStepLayer.h"
#include "engine/base/Rect.h"

namespace engine {
class Action;
class Sprite;
}  // namespace engine

namespace MyMoveSpace {
class MoveSprite;
}

class EventSprite;

class WashLayer : public BaseStepLayer {
  public:
    static WashLayer* create();
    /// Releases the water animation and drops the fruit pictures from the texture cache.
    ~WashLayer() override;

    using BaseStepLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    /// Also stops the looped wash sound.
    void onExitTransitionDidStart() override;

    /// The bowl slides in; without fruits, sink or faucet next is offered at once.
    void showBowl();
    /// The still water fades in and the faucet sound plays.
    void addWater();
    /// Washes the fruit lying in the sink; nothing without one.
    void startWash();
    void washAllEndToNextStep(float);

    /// Fruit 0 or 1; null once it has been washed and sent off.
    MyMoveSpace::MoveSprite* getBowlFruit(int i) const { return m_bowlFruits.at(size_t(i)); }
    EventSprite* getFaucet() const { return m_faucet; }
    engine::Sprite* getWater() const { return m_water; }
    const engine::Rect& getSinkRect() const { return m_sinkRect; }
    int getWashedCount() const { return m_washedCount; }

    static constexpr const char* kBackground = "Wash_cut/defaul_bg1.png";
    static constexpr const char* kSink = "Wash_cut/sink.png";
    static constexpr const char* kFaucet = "Wash_cut/faucet.png";
    static constexpr const char* kStillWater = "Wash_cut/sink_water.png";
    static constexpr const char* kRunningWater1 = "Wash_cut/sink_water1.png";
    static constexpr const char* kRunningWater2 = "Wash_cut/sink_water2.png";
    static constexpr const char* kArrow = "arrows.png";
    static constexpr const char* kSparkle = "particle/washEnd.plist";
    static constexpr int kDirtTag = 1;
    static constexpr int kArrowTag = 20;
    static constexpr float kDirtFadeSeconds = 4.0f;
    static constexpr float kAfterSparkleSeconds = 0.8f;

  private:
    void onBowlArrived(engine::Node* bowl);
    void onFaucetTapped();
    /// The fruit lies still in the sink and is the one to wash.
    void putInSink(EventSprite* fruit);
    void onDirtGone();
    void onWashDone();

    std::array<MyMoveSpace::MoveSprite*, 2> m_bowlFruits{};
    /// The fruit in the sink; null when the sink is empty.
    EventSprite* m_washingFruit = nullptr;
    engine::Rect m_sinkRect;
    int m_washedCount = 0;
    EventSprite* m_faucet = nullptr;
    engine::Sprite* m_water = nullptr;
    engine::Action* m_waterAnimation = nullptr;
    unsigned m_washSoundId = static_cast<unsigned>(-1);
};
