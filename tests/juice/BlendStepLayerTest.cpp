// The blending step: bowl, switch, blending, pouring, next to the juice glass
// decoration, and the unlock when the glass is full.

#include <gtest/gtest.h>

#include "../BrokenAssets.h"
#include "JuiceFixture.h"
#include "app/VNVisibleRect.h"
#include "engine/io/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "juice/BlendStepLayer.h"
#include "juice/GameData.h"
#include "juice/JuiceDecoration.h"
#include "juice/RepairReader.h"
#include "widgets/EventSprite.h"
#include "widgets/MyButton.h"
#include "widgets/MyMoveSprite.h"
#include "widgets/ShadeSprite.h"

using engine::Harness;
using engine::Vec2;
using namespaceVN::VNVisibleRect;

class BlendStepTest : public JuiceSceneTest {
  protected:
    BlendStepLayer* enterBlend(int fruit = 0) {
        model().setFruit(fruit);
        scene_ = enterJuiceScene([this] { return layer_ = BlendStepLayer::create(); });
        return layer_;
    }
    static MyMoveSpace::MoveSprite* bowl() {
        auto all = Harness::findAllOfType<MyMoveSpace::MoveSprite>();
        return all.size() == 1 ? all[0] : nullptr;
    }
    /// Drags the bowl (after its slide) to a world point and lets go.
    void dragBowlTo(const Vec2& to) {
        ASSERT_NE(bowl(), nullptr);
        h.drag(Harness::centreOf(bowl()), to, 8);
        h.step();
    }
    void dropBowl() { dragBowlTo(VNVisibleRect::getRealPoint(480, 560)); }

    BlendStepLayer* layer_ = nullptr;
    JuiceMakerScene* scene_ = nullptr;
};

TEST_F(BlendStepTest, BowlOutsideTheZoneFliesBackAndTheSwitchWaitsForIt) {
    BlendStepLayer* layer = enterBlend();
    ASSERT_NE(layer, nullptr);
    h.advance(1.1);
    ASSERT_NE(layer->getHandHint(), nullptr) << "the hand shows the way once the bowl is in";
    const Vec2 home = bowl()->getPosition();

    h.tapNode(layer->getSwitch());
    EXPECT_TRUE(layer->getSwitch()->isEnable()) << "no bowl yet: the switch stays live";
    EXPECT_EQ(layer->getJarJuice(), nullptr);
    EXPECT_EQ(played(BlendStepLayer::kBlendSound), 0);

    dragBowlTo(VNVisibleRect::getRealPoint(100, 300));
    h.advance(0.4);
    ASSERT_NE(bowl(), nullptr);
    EXPECT_EQ(bowl()->getPosition(), home);
    EXPECT_EQ(layer->getCupJuice(), nullptr);
    EXPECT_NE(layer->getHandHint(), nullptr);

    dropBowl();
    EXPECT_EQ(bowl(), nullptr);
    EXPECT_EQ(layer->getHandHint(), nullptr);
    EXPECT_NE(layer->getFruitInJar(), nullptr);
    EXPECT_NE(layer->getCupJuice(), nullptr);
    EXPECT_NE(layer->getSwitchArrow(), nullptr);
    EXPECT_EQ(played(BlendStepLayer::kAddSound), 1);
}

TEST_F(BlendStepTest, SwitchBlendsPoursAndRoutesNextToTheDecoration) {
    BlendStepLayer* layer = enterBlend();
    h.advance(1.1);
    dropBowl();
    h.advance(1.6);  // the glass slides in
    h.tapNode(layer->getSwitch());
    EXPECT_FALSE(layer->getSwitch()->isEnable());
    EXPECT_EQ(layer->getSwitchArrow(), nullptr);
    EXPECT_EQ(played(BlendStepLayer::kBlendSound), 1);
    ASSERT_NE(layer->getJarJuice(), nullptr);
    ASSERT_NE(layer->getJarJuiceCover(), nullptr);
    h.tapNode(layer->getSwitch());
    EXPECT_EQ(played(BlendStepLayer::kBlendSound), 1) << "the switch works once";

    h.advance(3.9);
    EXPECT_FALSE(layer->getJarJuiceCover()->isEnded());
    h.advance(0.15);
    EXPECT_TRUE(layer->getJarJuiceCover()->isEnded()) << "jar full after 4.0 s";
    EXPECT_EQ(layer->getFruitInJar(), nullptr) << "the fruit drained away";
    h.advance(0.8);
    EXPECT_EQ(played(BlendStepLayer::kPourSound), 0);
    h.advance(0.15);
    EXPECT_EQ(played(BlendStepLayer::kPourSound), 1) << "the pour starts 0.9 s later";
    EXPECT_TRUE(layer->getPourStream()->isVisible());

    const int unlocked = GameData::getCurentUnlockStep();
    h.advance(3.1);
    EXPECT_FALSE(scene_->getNextButton()->isVisible());
    EXPECT_EQ(GameData::getCurentUnlockStep(), unlocked) << "no unlock before the glass is full";
    h.advance(0.15);
    EXPECT_TRUE(scene_->getNextButton()->isVisible()) << "the glass is full";
    engine::Settings::getInstance().reloadFromDisk();  // as a restarted game reads it
    EXPECT_EQ(GameData::getCurentUnlockStep(), unlocked + 1) << "the finished juice is on disk";
    EXPECT_TRUE(model().getFruitEnable(unlocked + 1));
    EXPECT_FALSE(layer->getPourStream()->isVisible());
    EXPECT_EQ(layer->getJarJuice()->getSrcSprite()->getParent(), nullptr);
    EXPECT_EQ(layer->getJarJuiceCover()->getSrcSprite()->getParent(), nullptr);

    h.advance(1.1);  // the button slides in
    const int before = played(BlendStepLayer::kNextSound);
    h.tapNode(scene_->getNextButton());
    h.step(2);
    EXPECT_EQ(played(BlendStepLayer::kNextSound), before + 1);
    EXPECT_FALSE(Harness::findAllOfType<JuiceDecoration>().empty()) << "straight to the decoration, no fade";
    EXPECT_EQ(control().getCurentScene(), scene_) << "the controller still holds the blending scene";

    control().setNextScene(JuiceMakerScene::create(ProbeStep::create("next juice")));
    control().change(false, false);
    h.step(2);
    Harness::drainPool();
    EXPECT_EQ(GameData::getCurentUnlockStep(), unlocked + 1)
        << "one juice, one unlock, also when the layer goes";
}

// The juice counts once per layer, however often its glass fills.
TEST_F(BlendStepTest, AGlassFilledTwiceUnlocksOnce) {
    BlendStepLayer* layer = enterBlend();
    h.advance(1.1);
    dropBowl();
    h.advance(1.6);
    const int unlocked = GameData::getCurentUnlockStep();
    h.tapNode(layer->getSwitch());
    const double toFull =
        BlendStepLayer::kBlendSeconds + BlendStepLayer::kPauseSeconds + BlendStepLayer::kPourSeconds + 0.3;
    h.advance(toFull);
    ASSERT_TRUE(layer->getCupJuice()->isEnded());
    ASSERT_EQ(GameData::getCurentUnlockStep(), unlocked + 1);

    layer->getCupJuice()->resetScrSprite();
    layer->fallJuice(layer->getSwitch(), 0, nullptr);
    h.advance(BlendStepLayer::kPourSeconds + 0.3);
    ASSERT_TRUE(layer->getCupJuice()->isEnded()) << "full again";
    EXPECT_EQ(GameData::getCurentUnlockStep(), unlocked + 1);
    EXPECT_FALSE(model().getFruitEnable(unlocked + 2));
}

TEST_F(BlendStepTest, OrangeJarIsUntintedOtherFruitsUseTheWatermelonJuice) {
    const int orange = 5;
    ASSERT_EQ((model().setFruit(orange), model().getFruitName()), "orange");
    for (int fruit : {orange, 0}) {
        BlendStepLayer* layer = enterBlend(fruit);
        h.advance(1.1);
        dropBowl();
        h.tapNode(layer->getSwitch());
        ASSERT_NE(layer->getJarJuice(), nullptr);
        const float width = layer->getJarJuice()->getSrcSprite()->getContentSize().width;
        EXPECT_EQ(width, fruit == orange ? 120 : 160) << fruit;
    }
}

TEST_F(BlendStepTest, RepairedTubeAndTapComeFromThePartsCatalogue) {
    const std::vector<BlendStepLayer::RepairedPart> tap =
        BlendStepLayer::repairedParts(BlendStepLayer::kTapKind);
    ASSERT_EQ(tap.size(), 1u);
    EXPECT_EQ(tap[0].file, "repair/tap_fixed.png");
    EXPECT_EQ(tap[0].position, Vec2(468, 200));
    EXPECT_TRUE(BlendStepLayer::repairedParts(99).empty());
    // Read through the parts catalogue the repair step reads: a catalogue read
    // anew is the one the blending step shows.
    struct PartsCatalogue {
        ~PartsCatalogue() { RepairReader::getInstance()->readFile(RepairReader::kCatalogue); }
    } restore;
    ASSERT_TRUE(RepairReader::getInstance()->readFile(fixture("repair_short.plist")));
    EXPECT_TRUE(BlendStepLayer::repairedParts(BlendStepLayer::kTapKind).empty())
        << "no tap in that catalogue";
    const std::vector<BlendStepLayer::RepairedPart> wires = BlendStepLayer::repairedParts(part_wire);
    ASSERT_EQ(wires.size(), 2u);
    EXPECT_EQ(wires[1].file, "repair/wire1_fixed.png");
}

TEST_F(BlendStepTest, ALayerMadeAndDroppedUnlocksNothing) {
    const int before = GameData::getCurentUnlockStep();
    {
        BlendStepLayer* layer = BlendStepLayer::create();
        ASSERT_NE(layer, nullptr);
        layer->retain();
        Harness::drainPool();
        layer->release();
    }
    // The player starts over after the repair step: the blending scene goes unplayed.
    BlendStepLayer* unplayed = enterBlend();
    ASSERT_NE(unplayed, nullptr);
    h.advance(1.1);
    dropBowl();
    control().setNextScene(JuiceMakerScene::create(ProbeStep::create("start over")));
    control().change(false, false);
    h.step(2);
    Harness::drainPool();
    EXPECT_EQ(GameData::getCurentUnlockStep(), before);
    EXPECT_FALSE(model().getFruitEnable(before + 1));
}

// A picture the blend cannot do without: the step says so, the juice counts
// and next goes on to the decoration, played as far as it can be.
TEST_F(BlendStepTest, WithoutAPictureItNeedsTheJuiceStillGoesOn) {
    BrokenAssets assets;
    assets.use();
    for (const char* file : {BlendStepLayer::kSwitchOff, BlendStepLayer::kBowl, BlendStepLayer::kGlassJuice,
                             BlendStepLayer::kJuiceCover, BlendStepLayer::kCoverMask}) {
        SCOPED_TRACE(file);
        assets.remove(file);
        engine::TextureCache::getInstance().removeAll();
        const int unlocked = GameData::getCurentUnlockStep();
        BlendStepLayer* layer = enterBlend();
        ASSERT_NE(layer, nullptr);
        h.advance(1.1);
        if (bowl()) dropBowl();
        h.advance(1.6);
        if (layer->getSwitch()) h.tapNode(layer->getSwitch());
        h.advance(BlendStepLayer::kBlendSeconds + BlendStepLayer::kPauseSeconds +
                  BlendStepLayer::kPourSeconds + 1.3);
        ASSERT_TRUE(scene_->getNextButton()->isVisible()) << "stranded";
        EXPECT_EQ(GameData::getCurentUnlockStep(), unlocked + 1);
        h.tapNode(scene_->getNextButton());
        h.step(2);
        EXPECT_FALSE(Harness::findAllOfType<JuiceDecoration>().empty());
        assets.restore(file);
    }
}
