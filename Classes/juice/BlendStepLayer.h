#pragma once
// The last juice step: the repaired juicer on the table. The player drags the
// bowl of cut fruit onto the juicer and switches it on; for 4.0 s the fruit in
// the jar sinks and fades while the juice rises; 0.9 s later the juice pours
// into the glass (148 points at 45 points a second). Then the scene's next
// button shows and leads, without the fade and without the scene-flow
// controller, to the juice glass decoration screen.
//
// The full glass counts the finished juice (the next fruit unlocks, stored at
// once), once per layer: a layer made and dropped unlocks nothing.

#include <string>
#include <vector>

#include "app/BaseStepLayer.h"
#include "engine/base/Vec2.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class EventSprite;
class ShadeSprite;

class BlendStepLayer : public BaseStepLayer {
  public:
    /// Null when the layer cannot be built.
    static BlendStepLayer* create();

    using engine::Layer::init;
    /// The still picture: backgrounds, juicer, repaired tube and tap, switch;
    /// false only when the layer cannot be made.
    bool init() override;
    /// The back key, then the bowl slides in; without a switch or a bowl,
    /// next at once (logged) and the juice counts as made.
    void onEnterTransitionDidFinish() override;

    /// The bowl slides in from the left; then the hand shows where to drag it.
    void showBowl();
    /// The glass (slides in from the right after 0.5 s), its juice, the pour
    /// stream and the arrow at the switch.
    void showCup();
    /// The switch: once the bowl is in, blends (only the first time).
    void touchEndSiwtch(EventSprite* sprite, int tag, engine::Touch* touch);
    /// Pours the jar into the glass; at the end the next button shows.
    void fallJuice(EventSprite* sprite, int tag, engine::Touch* touch);
    /// The next button once the glass is full: the juice glass decoration.
    void nextClick(EventSprite* sprite, int tag, engine::Touch* touch);

    /// A repaired juicer part of the parts catalogue: its picture and design point.
    struct RepairedPart {
        std::string file;
        engine::Vec2 position;
    };
    /// The repaired pictures ("endFile", at "endPositions") of a broken-part
    /// kind in the parts catalogue (RepairReader); empty (logged) when the
    /// kind is unknown or missing.
    static std::vector<RepairedPart> repairedParts(int kind);

    ShadeSprite* getFruitInJar() const { return m_fruitInJar; }
    ShadeSprite* getJarJuice() const { return m_jarJuice; }
    ShadeSprite* getJarJuiceCover() const { return m_jarJuiceCover; }
    ShadeSprite* getCupJuice() const { return m_cupJuice; }
    engine::Sprite* getPourStream() const { return m_pourStream; }
    EventSprite* getSwitch() const { return m_switch; }
    engine::Sprite* getHandHint() const { return m_handHint; }
    engine::Sprite* getSwitchArrow() const { return m_switchArrow; }

    static constexpr int kTubeKind = 6;  // part_tube
    static constexpr int kTapKind = 7;   // part_tap
    static constexpr const char* kJuicer = "squeeze juice/juicer.png";
    static constexpr const char* kSwitchOff = "squeeze juice/btn_off@2x.png";
    static constexpr const char* kSwitchOn = "squeeze juice/btn_on@2x.png";
    static constexpr const char* kBowl = "squeeze juice/glass_bowl.png";
    static constexpr const char* kBowlFront = "squeeze juice/glass_bowl1.png";
    static constexpr const char* kHand = "home/hand.png";
    static constexpr const char* kGlass = "squeeze juice/glass_cup.png";
    static constexpr const char* kGlassFront = "squeeze juice/glass_cup1.png";
    static constexpr const char* kGlassJuice = "squeeze juice/glass_watermelonjuice1.png";
    static constexpr const char* kPourStream = "glass_watermelonjuice.png";
    static constexpr const char* kCoverMask = "squeeze juice/cover_shade.png";
    static constexpr const char* kArrow = "arrows.png";
    static constexpr const char* kOrangeJuice = "squeeze juice/orange.png";
    static constexpr const char* kOrangeJuiceCover = "squeeze juice/orange1.png";
    static constexpr const char* kJuice = "squeeze juice/watermelonjuice.png";
    static constexpr const char* kJuiceCover = "squeeze juice/watermelonjuice1.png";
    static constexpr const char* kAddSound = "add.mp3";
    static constexpr const char* kBlendSound = "blender.mp3";
    static constexpr const char* kPourSound = "add water.mp3";
    static constexpr const char* kNextSound = "next page.mp3";
    static constexpr float kBlendSeconds = 4.0f;
    static constexpr float kPauseSeconds = 0.9f;
    static constexpr float kFruitDrain = 117;
    static constexpr float kFruitSpeed = 29.25f;
    static constexpr float kJarRise = 86;
    static constexpr float kJarSpeed = 21.5f;
    static constexpr float kGlassRise = 148;
    static constexpr float kGlassSpeed = 45;
    static constexpr float kPourSeconds = kGlassRise / kGlassSpeed;
    static constexpr float kGlassDelay = 0.5f;
    static constexpr float kHandSeconds = 0.8f;

    BlendStepLayer() = default;

  private:
    /// A picture tinted with the fruit's juice colour.
    static engine::Sprite* tinted(const std::string& file);
    /// The jar's juice (or its top layer): source over mask, not moving yet.
    ShadeSprite* makeJarLiquid(engine::Sprite* source, engine::Sprite* mask, int z);
    /// The bowl reached the juicer: the fruit into the jar, the glass in.
    void dropBowl(EventSprite* bowl);
    /// The jar's juice rose to the top.
    void jarFull();
    /// The glass is full: the juice counts, the scene's next button, routed here.
    void glassFull();
    /// A part of the blend cannot be shown: logged, and the juice goes on as
    /// if the glass were full.
    void offerNextAtOnce(const char* why);

    ShadeSprite* m_fruitInJar = nullptr;
    ShadeSprite* m_jarJuice = nullptr;
    ShadeSprite* m_jarJuiceCover = nullptr;
    ShadeSprite* m_cupJuice = nullptr;
    engine::Sprite* m_pourStream = nullptr;
    EventSprite* m_switch = nullptr;
    engine::Sprite* m_handHint = nullptr;
    engine::Sprite* m_switchArrow = nullptr;
    bool m_juiceCounted = false;
};
