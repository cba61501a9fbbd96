/*
 * Checks the tool chooser by itself and through the pancake step that receives its choice. The
 * first test lays the chooser over a plain button and counts touches, sounds and callbacks; the
 * second skips the chooser's buttons and calls the step's handler directly, then watches the mixer
 * arrive and spin.
 */
#include "RecipeFixture.h"
#include "engine/ui/Button.h"
#include "recipes/ChooseMachien.h"
#include "recipes/MixingTool.h"
#include "recipes/PancakeStep1.h"
#include "widgets/WBMoveSprite.h"

namespace {

using engine::Harness;
using engine::Vec2;

class ToolChooser : public RecipeTest {};

TEST_F(ToolChooser, ATapReportsItsToolOnceAndCloses) {
    // Round -1 sets no callback and taps the first tool, so closing must not depend on someone
    // listening. Rounds 0 to 2 tap their own tool.
    for (int tool = -1; tool < 3; ++tool) {
        SCOPED_TRACE(tool);
        h.start();
        engine::Scene* scene = engine::Scene::create();
        int belowTaps = 0;
        engine::ui::Button* below = engine::ui::Button::create("eggs/choose/btn.png");
        below->setPosition(480, 100);
        below->setTouchEnabled(true);
        below->setTouchCallback([&belowTaps](engine::Ref*, engine::ui::TouchPhase type) {
            if (type == engine::ui::TouchPhase::ENDED) ++belowTaps;
        });
        scene->addChild(below);
        ChooseMachien* chooser = ChooseMachien::create();
        ASSERT_NE(chooser, nullptr);
        std::vector<int> reported;
        // tool -1: no callback at all.
        if (tool >= 0) chooser->setClickedCallback([&reported](int t) { reported.push_back(t); });
        scene->addChild(chooser, 10);
        engine::Director::instance().runScene(scene);
        h.step();
        // This is where the lower button sits, so a tap that got through the chooser would be
        // counted.
        h.tap(Vec2(480, 100));
        EXPECT_EQ(belowTaps, 0) << "nothing below can be touched";
        ASSERT_EQ(onScreen<ChooseMachien>(), chooser);
        const int button = tool < 0 ? 0 : tool;
        // The sound count is compared with its value just before the tap, as the rounds share one
        // test.
        const int sounds = plays("select.mp3");
        h.tapNode(chooser->getChildByTag(ChooseMachien::kFirstToolTag + button));
        EXPECT_EQ(plays("select.mp3"), sounds + 1);
        EXPECT_EQ(reported, tool < 0 ? std::vector<int>{} : std::vector<int>{tool});
        h.step();
        EXPECT_EQ(onScreen<ChooseMachien>(), nullptr);
    }
}

TEST_F(ToolChooser, AHandMixerArrivesHigherAndSpinsWhileHeld) {
    PancakeStep1* step = runStep<PancakeStep1>();
    h.advance(0.6);
    // Taken while the whisk is still the tool, as the mixer's rectangle is checked as an offset
    // from it.
    const engine::Rect whisk = step->getToolRect();
    step->onChooseBack(MixingTool::kRedMixer);
    h.advance(0.55);
    wbSprite::MoveSprite* mixer = step->getWhisk();
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->getPosition(), Vec2(600, 350));
    EXPECT_EQ(step->getToolRect().origin, whisk.origin + Vec2(70, 150));
    engine::Node* spin = mixer->getChildByTag(MixingTool::kSpinTag);
    ASSERT_NE(spin, nullptr);
    // A negative order draws the spinning part behind the mixer's own picture.
    EXPECT_EQ(spin->getLocalZOrder(), -1);
    h.touchDown(0, Harness::centreOf(mixer));
    EXPECT_NE(spin->getActionByTag(MixingTool::kSpinActionTag), nullptr);
    h.touchUp(0, Harness::centreOf(mixer));
    EXPECT_EQ(spin->getActionByTag(MixingTool::kSpinActionTag), nullptr);
}

}  // namespace
