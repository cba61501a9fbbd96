#pragma once
// The juice step in which the player repairs a broken juicer: the parts the
// chosen fruit lists, a tool bar of the tools they need inside a wooden box,
// and, when screws or wires are broken, a switch that opens a circuit-board
// overlay holding them. An intro brings the tool box in; arrow prompts point
// at the parts to tap and at the switch; every repaired part earns stars;
// when all is repaired the screen celebrates and, 2.0 s later, shows the
// scene's next button, which always leads to the blending step.

#include <vector>

#include "app/BaseStepLayer.h"
#include "engine/base/RefVector.h"
#include "juice/RepairTypes.h"

namespace engine {
class ColorLayer;
class Sprite;
class Touch;
}  // namespace engine

class EventLayer;
class EventSprite;
class MyScollView;
class RepairThing;
class ToolAdapter;

class RepairStepLayer : public BaseStepLayer {
  public:
    ENGINE_CREATE_FUNC(RepairStepLayer)
    RepairStepLayer();
    ~RepairStepLayer() override;

    using BaseStepLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;

    void showBox();
    void showToolList();
    void initRepairThing();
    void initCicuitThings();
    void clickSwitch(EventSprite* sprite, int tag, engine::Touch* touch);
    void endCallBack(RepairThing* part);
    void endCicuitCallBack(RepairThing* part);
    void endAllStep();
    void createCoverPromt(engine::Node* sprite, int tag);

    /// Bottom margin and spacing of a tool list of `count` tools in a view
    /// `height` high.
    static void toolListLayout(int count, float height, int& margin, float& spacing);
    /// The room of the juicer screens (repair and blending), both at z 0: the
    /// fruit's repair background at (206.5, 532.5), then the frame
    /// kRoomFrame with its alpha kept, so the background shows through
    /// the frame's window. Returns the frame (null when it cannot be loaded).
    static engine::Sprite* addJuicerRoom(engine::Node* layer);

    static constexpr const char* kRoomFrame = "defaul_bg.png";
    static constexpr float kToolHeight = 128;
    static constexpr int kOverlayZOrder = 10;

    // Read by tests.
    engine::ColorLayer* getOverlay() const { return m_overlay; }
    EventSprite* getSwitch() const { return m_switch; }
    EventSprite* getWorkBox() const { return m_workBox; }
    MyScollView* getToolList() const { return m_toolList; }
    ToolAdapter* getToolAdapter() const { return m_toolAdapter; }
    const engine::Vector<RepairThing*>& getMainParts() const { return m_mainParts; }
    const engine::Vector<RepairThing*>& getCircuitParts() const { return m_circuitParts; }

  private:
    /// Opens the circuit overlay (once); `byScrewdriver` keeps that path's order.
    void openOverlay(bool byScrewdriver);
    void stars(RepairThing* part);
    static bool allRepaired(const engine::Vector<RepairThing*>& parts);
    static void removePrompt(int tag);

    engine::Sprite* m_woodenBox = nullptr;
    ToolAdapter* m_toolAdapter = nullptr;
    MyScollView* m_toolList = nullptr;
    engine::ColorLayer* m_overlay = nullptr;  // retained until it closes for good
    EventLayer* m_touchBlocker = nullptr;
    engine::Vector<RepairThing*> m_mainParts;
    engine::Vector<RepairThing*> m_circuitParts;
    EventSprite* m_switch = nullptr;
    EventSprite* m_workBox = nullptr;
    std::vector<thing_type> m_brokenKinds;
};
