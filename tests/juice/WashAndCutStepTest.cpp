/*
 * Plays the washing and cutting screens with simulated touches and stepped time, both to the end
 * and with pictures, tools or the next step absent. BowlStepTest enters a step as the running
 * scene and supplies the drags; CutScreen adds knife strokes aimed by the blade. On both screens a
 * bowl brings two fruits, and the lower one, index 1, must be handled before the upper one, index
 * 0, is enabled. The tests therefore let the bowl arrive first and then work in that order. When
 * both fruits are done, the next scene is prepared if the model has a step left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "../BrokenAssets.h"
#include "JuiceFixture.h"
#include "app/VNVisibleRect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "juice/CutStepLayer.h"
#include "juice/FruitGameLayer.h"
#include "juice/WashLayer.h"
#include "widgets/MyButton.h"
#include "widgets/MyMoveSprite.h"

namespace {

using engine::Vec2;
using namespaceVN::VNVisibleRect;

/// The washing and cutting screens, entered as the current juice scene.
class BowlStepTest : public JuiceSceneTest {
  protected:
    // Enters a new scene built around T and returns the step from among the scene's direct
    // children, or null if it is not there. It also sets scene_, which the tests use later to
    // reach the next button.
    template <class T>
    T* enterStep() {
        scene_ = enterJuiceScene([] { return static_cast<BaseStepLayer*>(T::create()); });
        for (engine::Node* child : scene_->getChildren())
            if (auto* s = dynamic_cast<T*>(child)) return s;
        return nullptr;
    }
    /// Drags the node's centre to the world point and lets go.
    void dragTo(const engine::Node* node, const Vec2& to) { h.drag(h.centreOf(node), to, 6); }
    /// The upper bowl fruit by its top right corner, which the lower one does not cover.
    void dragUpperTo(const engine::Node* upper, const Vec2& to) {
        h.drag(h.centreOf(upper) + Vec2(90, 90), to, 6);
    }
    // Tells whether the sound is running at this moment. That differs from played(), which counts
    // starts and does not go down when a sound stops.
    static bool playing(const std::string& sound) {
        for (unsigned id : sounds().playingEffects())
            if (sounds().effectName(id) == sound) return true;
        return false;
    }
    // Counts across the whole running scene, so on the cutting screen the knife is included beside
    // the fruits.
    static size_t draggables() { return engine::Harness::findAllOfType<MyMoveSpace::MoveSprite>().size(); }
    JuiceMakerScene* scene_ = nullptr;
};

using WashScreen = BowlStepTest;

// Goes through the washing in the order a player can reach it: bowl, still sink, faucet, first
// fruit, second fruit. Each stage relies on the state left by the one before.
TEST_F(WashScreen, BowlArrivesThenFruitsWashOneAfterTheOther) {
    probeStep("FruitGameLayer");  // the chosen fruit's next step
    WashLayer* wash = enterStep<WashLayer>();
    ASSERT_NE(wash, nullptr);
    MyMoveSpace::MoveSprite* upper = wash->getBowlFruit(0);
    MyMoveSpace::MoveSprite* lower = wash->getBowlFruit(1);
    ASSERT_TRUE(upper && lower);
    EXPECT_NE(lower->getParent(), wash) << "rides in the bowl";
    EXPECT_FALSE(lower->isEnable());
    EXPECT_FALSE(wash->getFaucet()->isEnable());

    // Waits for the bowl to arrive. The fruits then leave it and become children of the wash layer
    // itself, so their positions can be compared in the layer's space.
    h.advance(1.05);
    for (auto* fruit : {upper, lower}) {
        EXPECT_EQ(fruit->getParent(), wash);
        EXPECT_EQ(fruit->getLocalZOrder(), 1);
        EXPECT_NE(fruit->getChildByTag(WashLayer::kDirtTag), nullptr);
    }
    EXPECT_LT(lower->getPosition().distance(VNVisibleRect::getRealPoint(122, 416)), 0.5f);
    EXPECT_LT(upper->getPosition().distance(VNVisibleRect::getRealPoint(168, 495)), 0.5f);
    EXPECT_TRUE(lower->isEnable());
    EXPECT_FALSE(upper->isEnable()) << "the upper fruit waits for the lower one";
    EXPECT_TRUE(wash->getFaucet()->isEnable());
    ASSERT_NE(wash->getChildByTag(WashLayer::kArrowTag), nullptr);
    // Taken from the sink's own rectangle, so the point stays inside the sink wherever the layout
    // puts it.
    const Vec2 sink = wash->getSinkRect().origin + Vec2(150, 150);

    // The upper fruit does not move; the lower one dropped outside flies back.
    dragUpperTo(upper, sink);
    EXPECT_LT(upper->getPosition().distance(VNVisibleRect::getRealPoint(168, 495)), 0.5f);
    const Vec2 home = lower->getPosition();
    // A point outside the sink. The fruit must return to exactly where it was and stay usable for
    // the next drag.
    dragTo(lower, Vec2(60, 60));
    h.advance(0.3);
    EXPECT_EQ(lower->getPosition(), home);

    // Dropped in the still sink it waits there.
    dragTo(lower, sink);
    // The fruit does not stay under the finger but moves to a fixed place in the sink, and it can
    // no longer be dragged from there.
    EXPECT_EQ(lower->getPosition(), VNVisibleRect::getRealPoint(552, 313));
    EXPECT_FALSE(lower->isEnable());
    h.advance(1);
    EXPECT_EQ(h.runningActions(lower), 0u) << "no wash without water";

    // The faucet takes one tap and washes the waiting fruit at once.
    h.tapNode(wash->getFaucet());
    EXPECT_EQ(wash->getChildByTag(WashLayer::kArrowTag), nullptr);
    EXPECT_FALSE(wash->getFaucet()->isEnable());
    EXPECT_EQ(played("add water.mp3"), 1);
    ASSERT_NE(wash->getWater(), nullptr);
    EXPECT_TRUE(playing("wash fruit.mp3"));
    EXPECT_EQ(h.runningActions(lower), 2u) << "spin and jiggle";
    // The dirt is fetched before the wash, while it is known to be there, and its fading is read
    // through this pointer later.
    engine::Node* dirt = lower->getChildByTag(WashLayer::kDirtTag);

    // By now the dirt is gone and the fruit has stopped moving, but the upper fruit is still
    // locked. It is freed a moment later, together with the count, so that two fruits are never
    // washed at once.
    h.advance(4.02);
    EXPECT_EQ(dirt->getOpacity(), 0);
    EXPECT_EQ(h.runningActions(lower), 0u);
    EXPECT_EQ(engine::Harness::findAllOfType<engine::ParticleSystem>().size(), 1u);
    EXPECT_FALSE(upper->isEnable());
    h.advance(0.8);
    EXPECT_EQ(wash->getWashedCount(), 1);
    EXPECT_EQ(wash->getBowlFruit(1), nullptr) << "the washed fruit is sent off and forgotten";
    EXPECT_TRUE(upper->isEnable());
    EXPECT_FALSE(playing("wash fruit.mp3"));
    EXPECT_EQ(played("star effect.mp3"), 1);
    // The water picture goes back to the still one between the fruits. Comparing with the cached
    // texture tells which picture is shown.
    EXPECT_EQ(wash->getWater()->getTexture(),
              engine::TextureCache::getInstance().find(WashLayer::kStillWater));
    // One washed fruit is not enough to go on.
    EXPECT_EQ(control().getNextScene(), nullptr);

    // The second fruit washes as soon as it lies in the running water.
    dragTo(upper, sink);
    EXPECT_TRUE(playing("wash fruit.mp3"));
    EXPECT_EQ(h.runningActions(wash->getWater()), 1u) << "the running-water frames";
    // Covers the two waits of the first fruit in one: 4.02 + 0.8 = 4.82 s, with a little to spare.
    h.advance(4.85);
    EXPECT_EQ(wash->getWashedCount(), 2);
    EXPECT_NE(control().getNextScene(), nullptr);
    EXPECT_TRUE(scene_->getNextButton()->isVisible());
    h.advance(1.1);
    EXPECT_EQ(draggables(), 0u) << "both slid out and were removed";
}

// The opposite order to the test above: water first, then the fruit. The water fades in and stays
// still, and the wash with its sound begins when a fruit is dropped in.
TEST_F(WashScreen, FaucetFirstKeepsTheWaterStillAndLeavingStopsTheWashSound) {
    WashLayer* wash = enterStep<WashLayer>();
    h.advance(1.05);
    h.tapNode(wash->getFaucet());
    ASSERT_NE(wash->getWater(), nullptr);
    EXPECT_EQ(wash->getWater()->getOpacity(), 0);
    h.advance(0.55);
    EXPECT_EQ(wash->getWater()->getOpacity(), 255);
    EXPECT_EQ(h.runningActions(wash->getWater()), 0u) << "still until a fruit comes";
    EXPECT_FALSE(playing("wash fruit.mp3"));

    dragTo(wash->getBowlFruit(1), wash->getSinkRect().origin + Vec2(150, 150));
    EXPECT_TRUE(playing("wash fruit.mp3"));
    // Leaves the screen in the middle of a wash. The sound loops on its own, so the screen has to
    // stop it on the way out; the steps let the scene change take place.
    engine::Director::instance().replaceScene(engine::Scene::create());
    h.step(2);
    EXPECT_FALSE(playing("wash fruit.mp3"));
}

// The step queue is emptied after the screen was entered, so the screen itself is normal. Both
// fruits can still be washed, but there is nothing to go on to and the button stays hidden.
TEST_F(WashScreen, WithoutANextStepNothingIsPrepared) {
    WashLayer* wash = enterStep<WashLayer>();
    while (!model().getStepQueue().empty()) model().getNextStepLayer();
    h.advance(1.05);
    h.tapNode(wash->getFaucet());
    // The lower fruit goes first, since the upper one cannot be dragged until the lower one is
    // done.
    for (int i : {1, 0}) {
        dragTo(wash->getBowlFruit(i), wash->getSinkRect().origin + Vec2(150, 150));
        h.advance(4.85);
    }
    EXPECT_EQ(wash->getWashedCount(), 2);
    EXPECT_EQ(control().getNextScene(), nullptr);
    EXPECT_FALSE(scene_->getNextButton()->isVisible());
}

TEST_F(WashScreen, AFruitWithoutItsDirtPictureIsWashedAllTheSame) {
    probeStep("BlendStepLayer");
    ASSERT_TRUE(model().readCatalogue(fixture("no_pictures.plist")));
    model().setFruit(1);
    WashLayer* wash = enterStep<WashLayer>();
    h.advance(1.05);
    ASSERT_NE(wash->getBowlFruit(1), nullptr);
    // Without its picture there is no dirt node at all, so the wash must run its full course with
    // nothing to fade.
    EXPECT_EQ(wash->getBowlFruit(1)->getChildByTag(WashLayer::kDirtTag), nullptr);
    h.tapNode(wash->getFaucet());
    for (int i : {1, 0}) {
        dragTo(wash->getBowlFruit(i), wash->getSinkRect().origin + Vec2(150, 150));
        h.advance(4.85);
        EXPECT_EQ(wash->getBowlFruit(i), nullptr) << i;
    }
    EXPECT_EQ(wash->getWashedCount(), 2);
    EXPECT_NE(control().getNextScene(), nullptr);
    EXPECT_TRUE(scene_->getNextButton()->isVisible());
}

/// Steps whose fruit has no usable pictures: each logs it and offers next at once.
TEST_F(BowlStepTest, AStepWithoutUsablePicturesOffersNextAtOnce) {
    // Each row names the fruit in the fixture, the step to enter and the message its gap must log.
    // One step can fail for different reasons: CutStepLayer may lack the cut pictures or the
    // fruit.
    const struct {
        int fruit;
        const char* step;
        const char* why;
    } cases[] = {
        {0, "FruitGameLayer", "no fruit to pick"}, {1, "FruitGameLayer", "no fruit to pick"},
        {0, "CutStepLayer", "no cut pictures"},    {1, "CutStepLayer", "no fruit to cut"},
        {0, "WashLayer", "no fruit to wash"},      {3, "FruitGameLayer", "no fruit to pick"},
    };
    probeStep("BlendStepLayer");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " of fruit " + std::to_string(c.fruit));
        // Read anew in each pass, and followed by setFruit, so that a case does not start from
        // what the one before left in the model.
        ASSERT_TRUE(model().readCatalogue(fixture("no_pictures.plist")));
        model().setFruit(c.fruit);
        engine::Harness::clearLog();
        const std::string step = c.step;
        scene_ = enterJuiceScene([&] { return ClassCreat::createStepByName(step.c_str()); });
        ASSERT_NE(scene_, nullptr);
        EXPECT_EQ(engine::Harness::logCount(c.why), 1);
        ASSERT_NE(control().getNextScene(), nullptr);
        const engine::Vector<engine::Node*>& next = control().getNextScene()->getChildren();
        // The next scene must really hold the following step; a scene that merely exists would not
        // show that the queue was used correctly.
        EXPECT_TRUE(std::any_of(next.begin(), next.end(), [](engine::Node* n) {
            auto* probe = dynamic_cast<ProbeStep*>(n);
            return probe && probe->stepName == "BlendStepLayer";
        }));
        h.advance(1.2);
        EXPECT_TRUE(scene_->getNextButton()->isVisible());
        // On the cutting screen the knife is still made, which accounts for the one draggable; the
        // other steps have none.
        EXPECT_EQ(draggables(), step == "CutStepLayer" ? 1u : 0u)
            << "no fruit to play with (the knife alone)";
    }
}

/// Steps that lack the sink, the faucet, the board or the knife: nothing can
/// be done with the fruits, so each logs it and offers next at once.
TEST_F(BowlStepTest, AStepWithoutItsToolOffersNextAtOnce) {
    const struct {
        const char* step;
        const char* file;
        const char* why;
    } cases[] = {
        {"WashLayer", WashLayer::kSink, "no sink"},
        {"WashLayer", WashLayer::kFaucet, "no faucet"},
        {"CutStepLayer", CutStepLayer::kBoard, "no board"},
        {"CutStepLayer", CutStepLayer::kKnife, "no knife"},
    };
    probeStep("BlendStepLayer");
    BrokenAssets assets;
    assets.use();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        model().setFruit(0);
        // The file goes first and the cache is emptied after it. A texture left from an earlier
        // pass would otherwise still be found, and the step would not notice the loss.
        assets.remove(c.file);
        engine::TextureCache::getInstance().removeAll();
        engine::Harness::clearLog();
        const std::string step = c.step;
        scene_ = enterJuiceScene([&] { return ClassCreat::createStepByName(step.c_str()); });
        EXPECT_EQ(engine::Harness::logCount(c.why), 1);
        EXPECT_NE(control().getNextScene(), nullptr);
        h.advance(1.2);
        EXPECT_TRUE(scene_->getNextButton()->isVisible());
        // Put back so that the next row lacks just its own file and logs its own message.
        assets.restore(c.file);
    }
}

TEST_F(WashScreen, TheFactoryMakesItByName) {
    runScene();
    EXPECT_NE(dynamic_cast<WashLayer*>(ClassCreat::createStepByName("WashLayer")), nullptr);
}

// Adds knife handling to the bowl tests. Strokes are aimed by the blade spot, because the screen
// judges a cut by where the blade is let go and not by the finger.
class CutScreen : public BowlStepTest {
  protected:
    /// Strokes the knife so that its blade spot ends on the world point.
    void cutAt(CutStepLayer* cut, const Vec2& blade) {
        MyMoveSpace::MoveSprite* knife = cut->getKnife();
        // The offset from the knife's anchor to its blade spot, in world units. It is taken off
        // the wanted point to find where the knife must go: with an offset of (-60, 40) and a cut
        // at (500, 300), the knife is dragged to (560, 260).
        const Vec2 bladeAboveAnchor =
            knife->getTargetPoint() - knife->convertToWorldSpace(knife->getAnchorPointInPoints());
        h.drag(h.centreOf(knife), blade - bladeAboveAnchor, 6);
    }
    static Vec2 cutAreaCentre(const EventSprite* fruit) {
        // The corner is converted from the fruit's own space, then the second offset is added in
        // world units, so the point follows the fruit to wherever it lies.
        return fruit->convertToWorldSpace(Vec2(40, 12)) + Vec2(96, 72.5f);
    }
    // Returns the texture already loaded for the picture. Comparing pointers with it shows which
    // picture a sprite has at the moment.
    static engine::Texture* cached(const std::string& picture) {
        return engine::TextureCache::getInstance().find(picture);
    }
};

// Cuts both fruits to the end, with misses in between that must change nothing. The three pictures
// mean two cuts for each fruit, as the first picture is the whole fruit.
TEST_F(CutScreen, FruitsAreCutPictureByPictureThenTheNextStepIsPrepared) {
    probeStep("FruitGameLayer");
    CutStepLayer* cut = enterStep<CutStepLayer>();
    ASSERT_NE(cut, nullptr);
    const std::vector<std::string> pictures = model().getCutPath();
    ASSERT_EQ(pictures.size(), 3u);
    MyMoveSpace::MoveSprite* knife = cut->getKnife();
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(knife->getLocalZOrder(), CutStepLayer::kKnifeZOrder);
    EXPECT_EQ(knife->getTexture(), cached(CutStepLayer::kKnife));
    h.advance(1.05);
    EXPECT_LT(knife->getPosition().distance(VNVisibleRect::getRealPoint(825, 315)), 0.5f);
    MyMoveSpace::MoveSprite* upper = cut->getBowlFruit(0);
    MyMoveSpace::MoveSprite* lower = cut->getBowlFruit(1);
    ASSERT_TRUE(upper && lower);
    EXPECT_TRUE(lower->isEnable());
    EXPECT_FALSE(upper->isEnable());

    // The knife changes its picture at the first touch; a stroke without a fruit is silent.
    h.tapNode(knife);
    EXPECT_EQ(knife->getTexture(), cached(CutStepLayer::kKnifeInHand));
    EXPECT_EQ(played("cut.mp3"), 0);

    // Off the board the fruit flies back; on it, it lies at its cutting place.
    const Vec2 home = lower->getPosition();
    dragTo(lower, Vec2(60, 60));
    h.advance(0.3);
    EXPECT_EQ(lower->getPosition(), home);
    // The upper fruit is dragged to a place that would accept it, so it is its turn that keeps it
    // off the board and not the position.
    dragUpperTo(upper, cut->getBoardRect().origin + Vec2(100, 100));
    EXPECT_EQ(cut->getBoardFruit(), nullptr) << "the upper fruit waits";
    dragTo(lower, cut->getBoardRect().origin + Vec2(100, 100));
    ASSERT_EQ(cut->getBoardFruit(), lower);
    EXPECT_EQ(lower->getPosition(), VNVisibleRect::getRealPoint(592.5f, 344));
    EXPECT_EQ(played("add.mp3"), 1);

    // A stroke beside the fruit sounds but cuts nothing.
    cutAt(cut, cut->getBoardRect().origin + Vec2(470, 300));
    // The sound needs a fruit on the board, not a hit: the stroke beside it is heard, but the cut
    // index stays at 0.
    EXPECT_EQ(played("cut.mp3"), 1);
    EXPECT_EQ(cut->getCutIndex(), 0);
    EXPECT_EQ(knife->getTexture(), cached(CutStepLayer::kKnifeInHand)) << "also while lying still";

    cutAt(cut, cutAreaCentre(lower));
    EXPECT_EQ(cut->getCutIndex(), 1);
    EXPECT_EQ(lower->getTexture(), cached(pictures[1]));
    cutAt(cut, cutAreaCentre(lower));
    EXPECT_EQ(lower->getTexture(), cached(pictures[2]));
    // With pictures 0, 1 and 2 the second cut shows the last one and finishes the fruit. The index
    // starts again at 0 for the next fruit, the board is freed and the upper fruit is enabled in
    // the same stroke.
    EXPECT_EQ(cut->getCutIndex(), 0);
    EXPECT_EQ(cut->getBoardFruit(), nullptr);
    EXPECT_EQ(cut->getCutFruitCount(), 1);
    EXPECT_TRUE(upper->isEnable());
    h.advance(1.05);
    EXPECT_EQ(draggables(), 2u)
        << "the first fruit slid out and was removed: the other and the knife are left";

    // The knife stays over the board; a release off the knife is no cut.
    dragTo(upper, cut->getBoardRect().origin + Vec2(100, 100));
    // played() counts from earlier strokes too, so the silent release is checked as no change in
    // the count.
    const int cutsBefore = played("cut.mp3");
    // Drags far off the board. The knife stops at the edge with its blade still over the board,
    // while the finger goes on and is lifted away from it.
    h.drag(h.centreOf(knife), Vec2(20, 20), 12);
    EXPECT_TRUE(cut->getBoardRect().containsPoint(knife->getTargetPoint()));
    EXPECT_EQ(played("cut.mp3"), cutsBefore);
    EXPECT_EQ(control().getNextScene(), nullptr);

    cutAt(cut, cutAreaCentre(upper));
    cutAt(cut, cutAreaCentre(upper));
    EXPECT_EQ(cut->getCutFruitCount(), 2);
    EXPECT_NE(control().getNextScene(), nullptr);
    EXPECT_TRUE(scene_->getNextButton()->isVisible());
}

TEST_F(CutScreen, AFruitWithOnePictureIsFinishedByOneCut) {
    const std::string catalogue = (root_ / "one_picture.plist").string();
    // The stream is a temporary, so it is closed at the end of this statement and the whole file
    // is on disk before the catalogue is read.
    std::ofstream(catalogue) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>fruits</key><dict><key>one</key><dict>
<key>StepClasses</key><array><string>CutStepLayer</string></array>
<key>cutPaths</key><array><string>fruits/apple/cut0.png</string></array>
</dict></dict>
<key>names</key><array><string>one</string></array>
</dict></plist>)";
    ASSERT_TRUE(model().readCatalogue(catalogue));
    model().setFruit(0);
    CutStepLayer* cut = enterStep<CutStepLayer>();
    h.advance(1.05);
    MyMoveSpace::MoveSprite* lower = cut->getBowlFruit(1);
    ASSERT_NE(lower, nullptr);
    dragTo(lower, cut->getBoardRect().origin + Vec2(100, 100));
    // There is no second picture to change to, so this first cut must already count as the last;
    // otherwise the fruit would stay on the board and block the upper one.
    cutAt(cut, cutAreaCentre(lower));
    EXPECT_EQ(cut->getBoardFruit(), nullptr);
    EXPECT_EQ(cut->getCutFruitCount(), 1);
    EXPECT_TRUE(cut->getBowlFruit(0)->isEnable());
}

TEST_F(CutScreen, TheFactoryMakesItByName) {
    runScene();
    EXPECT_NE(dynamic_cast<CutStepLayer*>(ClassCreat::createStepByName("CutStepLayer")), nullptr);
}

}  // namespace
