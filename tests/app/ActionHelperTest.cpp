/*
 * Checks the canned slide, shake, prompt and picture-swap actions of ActionHelper by running them
 * on a simulated clock and reading the nodes' state at chosen moments. CannedActions starts the
 * harness with a 960 x 640 design and a running scene; its tests put boxes of known size there,
 * start an action, advance the time and compare positions, rotation, visibility or parents.
 * PictureSwaps builds on it with sprites loaded from files written during the test, to follow the
 * caller's pointer, the scene tree and the texture cache through a swap.
 */
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/ActionHelper.h"
#include "app/SlideTouchable.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "widgets/MyMoveSprite.h"

using engine::Node;
using engine::Vec2;
using Calls = std::vector<std::string>;

namespace {

/// A node that records when its own touch listener is switched off and on.
class TouchableNode : public Node, public SlideTouchable {
  public:
    ENGINE_CREATE_FUNC(TouchableNode)
    void removeListener() override { calls->push_back("off"); }
    void reAddListner() override { calls->push_back("on"); }
    Calls* calls = nullptr;
};

class CannedActions : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::HarnessOptions options;
        // Frame and design sizes are equal, so no scaling enters the numbers; the edges used below
        // are x = 0 and 960, y = 0 and 640.
        options.frameSize = {960, 640};
        options.designSize = {960, 640};
        h.start(options);
        scene = runScene();
    }
    // Works for node types with a static create(), such as TouchableNode. The scene owns the
    // result, so a test that reads a box after its removal has to retain it first.
    template <class T = Node>
    T* box() {
        T* node = T::create();
        // Half the size is 50 x 30, which is how far the middle anchor has to stand outside an
        // edge for the box to be just out of view.
        node->setContentSize({100, 60});
        node->setAnchorPoint({0.5f, 0.5f});
        scene->addChild(node);
        return node;
    }
    static void expectNear(const Vec2& got, const Vec2& want) {
        EXPECT_NEAR(got.x, want.x, 1e-3);
        EXPECT_NEAR(got.y, want.y, 1e-3);
    }
    engine::Scene* scene = nullptr;
};

TEST_F(CannedActions, SlideInStartsJustBeyondEachEdge) {
    struct Case {
        ActionHelper::ShowDirection dir;
        Vec2 start;
    };
    // Half the box is added beyond the edge: top 640 + 30 = 670, bottom 0 - 30, left 0 - 50, right
    // 960 + 50 = 1010. The other coordinate is the target's.
    const Case cases[] = {{ActionHelper::kTop, {300, 670}},
                          {ActionHelper::kBottom, {300, -30}},
                          {ActionHelper::kLeft, {-50, 200}},
                          {ActionHelper::kRight, {1010, 200}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        Node* node = box();
        ActionHelper::show(node, {300, 200}, c.dir, nullptr);
        EXPECT_EQ(node->getPosition(), c.start);
        h.advance(0.5);
        EXPECT_NE(node->getPosition(), Vec2(300, 200));
        // The slide lasts 1 s, and its action has to be gone by then, not merely idle at the
        // target.
        h.advance(0.5);
        expectNear(node->getPosition(), {300, 200});
        EXPECT_EQ(h.runningActions(node), 0u);
    }
    // The anchor decides how far out the node stands.
    Node* corner = box();
    // With the anchor at the top left corner the whole height of 60 hangs below it, so the top
    // start is 640 + 60 = 700, while the right start is 960 + 0.
    corner->setAnchorPoint({0, 1});
    ActionHelper::setStartPostion(corner, {300, 200}, ActionHelper::kTop);
    EXPECT_EQ(corner->getPosition(), Vec2(300, 700));
    ActionHelper::setStartPostion(corner, {300, 200}, ActionHelper::kRight);
    EXPECT_EQ(corner->getPosition(), Vec2(960, 200));
}

// A screen that placed a node first slides it in to where it stands, passing
// the node's own position, which the start position overwrites.
TEST_F(CannedActions, SlideInToTheNodesOwnPlaceEndsThere) {
    using Show = void (*)(Node*, const Vec2&, ActionHelper::ShowDirection, const ActionHelper::Callback&);
    for (Show show : {Show(&ActionHelper::show), Show(&ActionHelper::showBouce)}) {
        Node* node = box();
        node->setPosition(300, 200);
        show(node, node->getPosition(), ActionHelper::kRight, nullptr);
        // The target has to survive this move to x = 1010; otherwise the slide would end at the
        // start point instead of at 300.
        EXPECT_EQ(node->getPosition(), Vec2(1010, 200));
        h.advance(1.0);
        expectNear(node->getPosition(), {300, 200});
    }
}

TEST_F(CannedActions, ShowSwitchesATouchableNodeOffWhileItSlides) {
    Calls calls;
    auto* node = box<TouchableNode>();
    node->calls = &calls;
    ActionHelper::show(node, {300, 200}, ActionHelper::kLeft, [&] { calls.push_back("done"); });
    h.step();
    EXPECT_EQ(calls, Calls{"off"});
    h.advance(0.9);
    EXPECT_EQ(calls, Calls{"off"});
    // The listener is back before the callback runs, so a callback that uses the node finds it
    // restored.
    h.advance(0.1);
    EXPECT_EQ(calls, (Calls{"off", "on", "done"}));

    // A bouncing arrival lands on the target too.
    ActionHelper::showBouce(node, {500, 300}, ActionHelper::kTop, nullptr);
    h.advance(1.0);
    expectNear(node->getPosition(), {500, 300});
}

TEST_F(CannedActions, HideSlidesOutRemovesThenCallsBack) {
    Node* node = box();
    node->setPosition({300, 200});
    // Starts as true so that a callback that never runs fails the check as well.
    bool calledWhileAttached = true;
    // Keeps the node alive after the scene lets go of it, since its parent and position are read
    // afterwards; the release below pairs with this.
    node->retain();
    ActionHelper::hide(node, ActionHelper::kBottom,
                       [&] { calledWhileAttached = node->getParent() != nullptr; });
    // At 0.95 s the node is still sliding and attached; it leaves the scene at 1 s, with its
    // middle 30 below the bottom edge.
    h.advance(0.95);
    EXPECT_EQ(node->getParent(), scene);
    h.advance(0.05);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_FALSE(calledWhileAttached);
    expectNear(node->getPosition(), {300, -30});
    node->release();

    Node* silent = box();
    ActionHelper::hide(silent, ActionHelper::kRight, nullptr);
    h.advance(1.0);
    EXPECT_EQ(scene->getChildrenCount(), 0u) << "removed also without a callback";
}

TEST_F(CannedActions, ShakeAndWiggleEndWhereTheyBegan) {
    Node* node = box();
    node->setPosition({100, 100});
    // The argument is the swing in points on both axes: 100 - 4 at 0.05 s, 100 + 4 at 0.15 s and
    // back to 100 at 0.3 s.
    node->runAction(ActionHelper::createShakeAction(4));
    h.stepDt(0.05);
    expectNear(node->getPosition(), {96, 96});
    h.stepDt(0.1);
    expectNear(node->getPosition(), {104, 104});
    h.stepDt(0.15);
    expectNear(node->getPosition(), {100, 100});
    EXPECT_EQ(h.runningActions(node), 0u);

    node->runAction(ActionHelper::createRoteAction(15));
    h.stepDt(0.05);
    EXPECT_NEAR(node->getRotation(), 15, 1e-3);
    h.stepDt(0.1);
    EXPECT_NEAR(node->getRotation(), -15, 1e-3);
    h.stepDt(0.25);
    EXPECT_NEAR(node->getRotation(), 0, 1e-3);
    EXPECT_EQ(h.runningActions(node), 0u) << "0.4 s in all";

    node->runAction(ActionHelper::createMovePrompt());
    h.stepDt(0.25);
    expectNear(node->getPosition(), {93, 93});
    h.stepDt(0.75);
    expectNear(node->getPosition(), {100, 100});
    EXPECT_EQ(h.runningActions(node), 0u) << "1.0 s in all";
}

TEST_F(CannedActions, PromptCyclesRepeatForever) {
    Node* wiggler = box();
    wiggler->runAction(ActionHelper::createRotePrompt());
    h.stepDt(0.05);
    EXPECT_NEAR(wiggler->getRotation(), 10, 1e-3);
    h.stepDt(1.85);  // 1.9 s: the next cycle begins
    EXPECT_NEAR(wiggler->getRotation(), 0, 1e-3);
    h.stepDt(0.05);
    EXPECT_NEAR(wiggler->getRotation(), 10, 1e-3);

    Node* hand = box();
    // 80 points in 0.8 s are 100 points a second, so x is 50 at 0.4 s. At 0.9 s the node is hidden
    // at its end point, and with a cycle of 3.5 s the time 3.6 s gives 10 + 10 = 20.
    ActionHelper::runMoveHideAction(hand, {10, 10}, {90, 10}, 0.8f);
    h.stepDt(0.4);
    EXPECT_TRUE(hand->isVisible());
    expectNear(hand->getPosition(), {50, 10});
    h.stepDt(0.5);
    EXPECT_FALSE(hand->isVisible());
    expectNear(hand->getPosition(), {90, 10});
    h.stepDt(2.7);  // 3.6 s: 0.1 s into the second cycle
    EXPECT_TRUE(hand->isVisible());
    expectNear(hand->getPosition(), {20, 10});

    Node* nudged = box();
    nudged->setPosition({50, 50});
    nudged->setVisible(false);
    ActionHelper::runMoveHideAction2(nudged);
    h.stepDt(0.25);
    EXPECT_TRUE(nudged->isVisible());
    expectNear(nudged->getPosition(), {43, 43});
    h.stepDt(1.0);
    EXPECT_FALSE(nudged->isVisible());
    h.stepDt(2.8);  // 4.05 s: the second cycle shows it again
    EXPECT_TRUE(nudged->isVisible());
    // Passing null has to return quietly; reaching the end of the test is the check.
    ActionHelper::runMoveHideAction2(nullptr);
}

// Adds sprites with their own picture files, so a test can tell the old texture from the new one
// in the cache.
class PictureSwaps : public CannedActions {
  protected:
    engine::Sprite* picture(const std::string& name) {
        writePicture(name);
        return engine::Sprite::create(name);
    }
    /// Right after a fade swap: the caller's pointer is the new picture, which
    /// stands in the old one's place (the scene, z, position), still transparent.
    void expectFadingInPlace(const engine::Sprite* current, const engine::Sprite* next, int z,
                             const Vec2& at) {
        EXPECT_EQ(current, next);
        EXPECT_EQ(next->getParent(), scene);
        EXPECT_EQ(next->getLocalZOrder(), z);
        EXPECT_EQ(next->getPosition(), at);
        EXPECT_EQ(next->getOpacity(), 0);
    }
};

TEST_F(PictureSwaps, FadeTakesTheOldPlaceThenDropsTheOldPicture) {
    engine::Sprite* current = picture("old.png");
    scene->addChild(current, 3);
    current->setPosition({120, 80});
    engine::Sprite* old = current;
    // Held so that its opacity and parent can still be read once the swap has dropped it; current
    // points at the new picture by then.
    old->retain();
    engine::Sprite* next = picture("new.png");
    ActionHelper::changeSpriteAction(current, next);
    expectFadingInPlace(current, next, 3, Vec2(120, 80));
    h.advance(0.25);
    // Half way through the 0.5 s both pictures are partly transparent, one rising from 0 and the
    // other falling from 255.
    EXPECT_GT(next->getOpacity(), 0);
    EXPECT_LT(old->getOpacity(), 255);
    h.advance(0.25);
    EXPECT_EQ(next->getOpacity(), 255);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance().find("old.png"), nullptr);
    EXPECT_NE(engine::TextureCache::getInstance().find("new.png"), nullptr);
    old->release();
}

// The form for draggable pictures: the same swap, and the caller's pointer
// is the new picture only when the swap was made.
TEST_F(PictureSwaps, TheDraggablePictureFormFadesTheSameWay) {
    writePicture("old.png");
    writePicture("new.png");
    MyMoveSpace::MoveSprite* current = MyMoveSpace::MoveSprite::create("old.png");
    MyMoveSpace::MoveSprite* next = MyMoveSpace::MoveSprite::create("new.png");
    ASSERT_TRUE(current && next);
    scene->addChild(current, 3);
    current->setPosition({120, 80});
    MyMoveSpace::MoveSprite* const old = current;
    old->retain();
    ActionHelper::changeSpriteAction(current, next);
    expectFadingInPlace(current, next, 3, Vec2(120, 80));
    h.advance(0.5);
    EXPECT_EQ(next->getOpacity(), 255);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance().find("old.png"), nullptr);
    old->release();

    MyMoveSpace::MoveSprite* placed = MyMoveSpace::MoveSprite::create("new.png");
    scene->addChild(placed);  // has a parent: refused
    ActionHelper::changeSpriteAction(current, placed);
    EXPECT_EQ(current, next);
}

TEST_F(PictureSwaps, BounceLandsOnTheOldPlaceThenDropsTheOldPicture) {
    engine::Sprite* current = picture("old.png");
    scene->addChild(current, 2);
    current->setPosition({300, 200});
    engine::Sprite* next = picture("new.png");
    ActionHelper::changeSpriteBouce(current, next);
    EXPECT_GT(next->getPositionY(), 640) << "starts above the top edge";
    h.advance(1.0);
    expectNear(next->getPosition(), {300, 200});
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(engine::TextureCache::getInstance().find("old.png"), nullptr);

    ActionHelper::changeFade(nullptr, next);  // refused, logged
    EXPECT_TRUE(h.logContains("picture swap"));
}

TEST_F(PictureSwaps, ARefusedSwapKeepsTheCurrentPictureAndAnUnfinishedOneLetsTheOldGo) {
    engine::Sprite* current = picture("old.png");
    scene->addChild(current);
    engine::Sprite* placed = picture("placed.png");
    scene->addChild(placed);  // has a parent: refused
    engine::Sprite* const before = current;
    ActionHelper::changeSpriteAction(current, placed);
    EXPECT_EQ(current, before);
    ActionHelper::changeSpriteBouce(current, nullptr);
    EXPECT_EQ(current, before);

    // The new picture goes before it lands: the old one is no longer held.
    before->retain();
    engine::Sprite* next = picture("new.png");
    ActionHelper::changeSpriteBouce(current, next);
    EXPECT_EQ(current, next);
    h.advance(0.5);
    // Removed at 0.5 s of 1 s, so the landing that would drop the old picture does not come; what
    // the swap held has to be released all the same.
    next->removeFromParent();
    h.step();
    EXPECT_EQ(before->getReferenceCount(), 2u) << "the scene and this test";
    before->release();
}

}  // namespace
