// The juicer-repair screen: tool list layout, intro, circuit overlay and the end.

#include <gtest/gtest.h>

#include "JuiceFixture.h"
#include "app/BaseScene.h"
#include "app/EventLayer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ColorLayer.h"
#include "juice/RepairReader.h"
#include "juice/RepairStepLayer.h"
#include "juice/RepairThing.h"
#include "juice/RepairTool.h"
#include "juice/ToolAdapter.h"
#include "widgets/MyButton.h"
#include "widgets/MyScollView.h"

using engine::Vec2;

// Checks the layout arithmetic alone, without a scene. The spacing follows the tool count, and the
// margin the count and the list height.
TEST(RepairToolListTest, MarginAndSpacingFollowTheToolCount) {
    struct Case {
        int n;
        float height;
        int margin;
        float spacing;
    };
    // With one tool the margins leave 640 - 2 * 256 = 128 between them. With none they leave 600 -
    // 2 * 236 = 128 as well, so an empty list is laid out like a list of one.
    for (Case c :
         {Case{1, 640, 256, 15}, Case{2, 640, 128, 128}, Case{4, 640, 80, 15}, Case{0, 600, 236, 15}}) {
        // Both results come back through reference arguments. They start at 0, which no case
        // expects for either, so a value left unset shows up as a failure.
        int margin = 0;
        float spacing = 0;
        RepairStepLayer::toolListLayout(c.n, c.height, margin, spacing);
        EXPECT_EQ(margin, c.margin) << c.n;
        EXPECT_FLOAT_EQ(spacing, c.spacing) << c.n;
    }
}

class RepairStepLayerTest : public JuiceSceneTest {
  protected:
    /// Chooses the first fruit whose broken kinds are `kinds`.
    void chooseFruitBroken(const std::vector<int>& kinds) {
        // The fruit that matches stays chosen when the loop returns. The lists are compared in
        // order, so {6, 7} does not match a fruit listing {7, 6}. The function returns void
        // because FAIL() requires it.
        for (int i = 0; i < model().getFruitCount(); ++i) {
            model().setFruit(i);
            if (model().getRepairThingIndex() == kinds) return;
        }
        FAIL() << "no fruit with those broken kinds";
    }
    RepairStepLayer* enter() {
        // Registers the probe under the next step's name before the screen is entered, so that
        // going on from here leads to a simple layer that records its name.
        probeStep("BlendStepLayer");
        enterJuiceScene([] { return ClassCreat::createStepByName("RepairStepLayer"); });
        return engine::Harness::findAllOfType<RepairStepLayer>().front();
    }
    /// Through the intro: the work box tapped, the tools slid in.
    void openToolBox(RepairStepLayer* layer) {
        // The waits follow the intro: the work box has to have arrived before it can be tapped,
        // and it is gone once the tools have slid in. Parts and tools are not ready for use before
        // that.
        h.advance(1.1);
        ASSERT_NE(layer->getWorkBox(), nullptr);
        h.tapNode(layer->getWorkBox());
        h.advance(3.2);
        ASSERT_EQ(layer->getWorkBox(), nullptr);
    }
    // The prompts hang on the scene and not on the step layer. A null result means that the prompt
    // is not shown.
    engine::Node* prompt(int tag) { return control().getCurentScene()->getChildByTag(tag); }
};

// Plays a whole repair with one part mended by a tap and one by a tool. The tap goes first, so the
// tube becomes the last part and its end must bring the celebration instead of the stars.
TEST_F(RepairStepLayerTest, TapAndTubeRepairsEndInTheCelebrationAndTheBlendingStep) {
    chooseFruitBroken({6, 7});
    RepairStepLayer* layer = enter();
    EXPECT_EQ(engine::Harness::findAllOfType<EventLayer>().size(), 1u);  // the touch blocker
    ASSERT_NE(layer->getSwitch(), nullptr);
    // The switch is already there during the intro but cannot be used yet.
    EXPECT_FALSE(layer->getSwitch()->isEnable());
    openToolBox(layer);
    EXPECT_EQ(played("boxopen.mp3"), 1);
    EXPECT_TRUE(engine::Harness::findAllOfType<EventLayer>().empty());
    EXPECT_NE(prompt(9875), nullptr);
    // No circuit part is broken for this fruit, so the prompt that the circuit test below expects
    // is absent here.
    EXPECT_EQ(prompt(5412), nullptr);
    ASSERT_EQ(layer->getMainParts().size(), 2u);
    // Two parts but one tool: the tube needs the glass tube, while the tap is turned by hand.
    EXPECT_EQ(layer->getToolAdapter()->getCount(), 1);

    RepairThing* tap = layer->getMainParts().at(1);
    ASSERT_EQ(tap->getType(), part_tap);
    h.tapNode(tap);
    // The prompt goes with the tap itself, before the part has finished turning.
    EXPECT_EQ(prompt(9875), nullptr);
    h.advance(0.5);
    EXPECT_TRUE(tap->getIsEnd());
    EXPECT_EQ(played("star effect.mp3"), 1);

    RepairThing* tube = layer->getMainParts().at(0);
    RepairTool* glass = layer->getToolAdapter()->getToolByTag(tool_glass_tube);
    ASSERT_NE(glass, nullptr);
    Vec2 grab = engine::Harness::centreOf(glass);
    h.touchDown(1, grab);
    h.touchMove(1, grab + Vec2(20, 0));
    h.touchMove(1, grab + Vec2(40, 0));
    Vec2 onTube = tube->getParent()->convertToWorldSpace(tube->getPosition());
    // The target point was read with the finger at grab + (40, 0), so the remaining way is added
    // to that point and not to the grab point.
    Vec2 to = grab + Vec2(40, 0) + (onTube - glass->getTargetPoint());
    h.touchMove(1, to);
    h.touchUp(1, to);
    h.step(2);
    EXPECT_TRUE(tube->getIsEnd());
    // The last part: no stars, the celebration at once, the next button after 2.0 s.
    EXPECT_EQ(played("star effect.mp3"), 1);
    EXPECT_EQ(played("applaud.mp3"), 1);
    BaseScene* scene = control().getCurentScene();
    // The next scene is prepared as soon as the last part ends, while its button stays hidden
    // until the celebration has run.
    ASSERT_NE(control().getNextScene(), nullptr);
    EXPECT_FALSE(scene->getNextButton()->isVisible());
    EXPECT_EQ(engine::Harness::findAllOfType<EventLayer>().size(), 1u);  // the balloons' layer
    h.advance(2.1);
    EXPECT_TRUE(scene->getNextButton()->isVisible());
    h.advance(1.1);  // the button slides in
    h.tapNode(scene->getNextButton());
    h.advance(1.5);
    ASSERT_FALSE(engine::Harness::findAllOfType<ProbeStep>().empty());
    EXPECT_EQ(engine::Harness::findAllOfType<ProbeStep>().front()->stepName, "BlendStepLayer");
}

// A fruit with both circuit and main parts broken. The two kinds live in separate lists, and
// opening the circuit must take the main parts out of play.
TEST_F(RepairStepLayerTest, SwitchOpensTheCircuitAndDisablesTheMainParts) {
    chooseFruitBroken({2, 3});
    RepairStepLayer* layer = enter();
    openToolBox(layer);
    EXPECT_NE(prompt(5412), nullptr);
    EXPECT_EQ(layer->getCircuitParts().size(), 4u);
    ASSERT_EQ(layer->getMainParts().size(), 1u);
    EXPECT_TRUE(layer->getMainParts().at(0)->getRepairEnable());
    h.tapNode(layer->getSwitch());
    h.step();
    ASSERT_NE(layer->getOverlay(), nullptr);
    EXPECT_EQ(layer->getOverlay()->getParent(), layer);
    EXPECT_EQ(layer->getOverlay()->getLocalZOrder(), 10);
    EXPECT_EQ(prompt(5412), nullptr);
    // The overlay lies above the main parts, so they are switched off beneath it; a rub in
    // progress would stop as well. The switch goes off too, so the circuit cannot be opened twice.
    EXPECT_FALSE(layer->getMainParts().at(0)->getRepairEnable());
    EXPECT_FALSE(layer->getSwitch()->isEnable());
}

TEST_F(RepairStepLayerTest, TheFruitBackgroundShowsThroughTheFrameOfBothJuicerScreens) {
    // No probe is registered here, because the real BlendStepLayer has to be built for its frame
    // to be looked at.
    for (const std::string step : {"RepairStepLayer", "BlendStepLayer"}) {
        SCOPED_TRACE(step);
        model().setFruit(0);
        enterJuiceScene([&] { return ClassCreat::createStepByName(step.c_str()); });
        auto* layer = engine::Harness::findAllOfType<BaseStepLayer>().front();
        engine::Sprite* frame = layer->getBgSprite();
        ASSERT_NE(frame, nullptr);
        // Below the frame: the fruit's repair background.
        const auto& children = layer->getChildren();
        ASSERT_GE(children.size(), 2u);
        auto* fruitBg = dynamic_cast<engine::Sprite*>(children.at(0));
        ASSERT_NE(fruitBg, nullptr);
        EXPECT_EQ(children.at(1), frame);
        EXPECT_EQ(fruitBg->getPosition(), Vec2(206.5f, 532.5f));

        // The frame drawn alone: its window (56, 105, 300 x 260 from the top
        // left) is clear, so what lies below shows; the rest is opaque.
        const engine::Size size = frame->getContentSize();
        engine::RenderTexture* rt = engine::RenderTexture::create(int(size.width), int(size.height));
        ASSERT_NE(rt, nullptr);
        const Vec2 at = frame->getPosition();
        // Moves the frame to the middle of the texture, so that the whole of it is drawn, and puts
        // it back afterwards so that the layer is left as it was.
        frame->setPosition(size.width / 2, size.height / 2);
        rt->render(frame);
        frame->setPosition(at);
        engine::Image* picture = rt->readImage();
        ASSERT_NE(picture, nullptr);
        // The window spans x 56 to 356 and y 105 to 365, counted from the top. So (206, 235) is
        // its middle and (70, 120) lies just inside its top left corner, while x = 20 is left of
        // it, on the frame.
        EXPECT_EQ(picture->pixel(206, 235).a, 0) << "the window";
        EXPECT_EQ(picture->pixel(70, 120).a, 0) << "the window";
        EXPECT_EQ(picture->pixel(20, 235).a, 255) << "the frame";
        EXPECT_EQ(picture->pixel(600, 600).a, 255) << "the frame";
        // The image belongs to the caller, so it is released in each pass.
        picture->release();
    }
}

TEST_F(RepairStepLayerTest, AnUnpairedWireEndIsLeftOutAndTheScreenStillFinishes) {
    // Three wire ends in the parts catalogue, a fruit with only its wires broken.
    struct PartsCatalogue {
        // A destructor does the restoring because a failed ASSERT leaves the test early, and the
        // shared reader would then keep the short catalogue for later tests.
        ~PartsCatalogue() { RepairReader::getInstance()->readFile(RepairReader::kCatalogue); }
    } restore;
    ASSERT_TRUE(RepairReader::getInstance()->readFile(fixture("repair_short.plist")));
    // Both catalogues must be read before the screen is entered, as it builds its parts from them.
    // The fruit is chosen after its catalogue is loaded.
    ASSERT_TRUE(model().readCatalogue(fixture("wires_only.plist")));
    model().setFruit(0);
    RepairStepLayer* layer = enter();
    openToolBox(layer);
    ASSERT_EQ(layer->getCircuitParts().size(), 2u) << "one pair; the odd end has no part";
    h.tapNode(layer->getSwitch());
    h.step();
    ASSERT_NE(layer->getOverlay(), nullptr);

    RepairThing* a = layer->getCircuitParts().at(0);
    RepairThing* b = layer->getCircuitParts().at(1);
    // Joining the one pair finishes every part of this screen. If the odd end had been counted as
    // a part, the circuit would stay open and the celebration would never come.
    h.drag(engine::Harness::centreOf(a), engine::Harness::centreOf(b), 6);
    h.step(2);
    EXPECT_TRUE(a->getIsEnd());
    EXPECT_TRUE(b->getIsEnd());
    EXPECT_EQ(layer->getOverlay(), nullptr) << "the circuit is done";
    EXPECT_EQ(played("applaud.mp3"), 1);
    h.advance(2.1);
    EXPECT_TRUE(control().getCurentScene()->getNextButton()->isVisible()) << "the screen finished";
}
