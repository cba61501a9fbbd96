/*
 * Checks how MyMoveSpace::MoveSprite follows a finger in its free, drop-zone and fenced modes, and
 * when it flies home. The sprite hangs under a shifted parent, so its position and the finger's
 * world point differ by (100, 50) and a mix-up of the two spaces shows in the numbers. Its
 * callbacks write "in", "out" or "moved" to one list, which gives the order and number of reports.
 * A fly-back takes 0.2 seconds and needs the clock advanced to finish.
 */
#include <string>
#include <vector>

#include "WidgetsFixture.h"
#include "widgets/MyMoveSprite.h"

using engine::Rect;
using engine::Vec2;
using MyMoveSpace::MoveSprite;
using Calls = std::vector<std::string>;

namespace {

// The parent sits at (100, 50): the picture at (200, 200) of it has its
// centre at world (300, 250) and covers 250 ... 350, 200 ... 300.
constexpr Vec2 kParentAt{100, 50};
constexpr Vec2 kHome{200, 200};
// kHome plus kParentAt, (200 + 100, 200 + 50); it has to change along with either of them.
constexpr Vec2 kHomeWorld{300, 250};

class DragPicture : public WidgetsTest {
  protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        scene = runScene();
        parent = engine::Node::create();
        parent->setPosition(kParentAt);
        scene->addChild(parent);
        sprite = MoveSprite::create("home/lock@2x.png");
        sprite->setPosition(kHome);
        // Records the home for a fly-back, so it must come after setPosition(); a sprite that
        // skips this flies to (0, 0).
        sprite->savePosition();
        // An order other than the default 0, so that a restored order can be told from one that
        // was merely reset.
        parent->addChild(sprite, 3);
        sprite->touchEndedCall = [this](EventSprite*, int, engine::Touch*) { calls.push_back("in"); };
        sprite->touchEndedOutCall = [this](EventSprite*, int, engine::Touch*) { calls.push_back("out"); };
        sprite->touchMovedCall = [this](EventSprite*, int, engine::Touch*) { calls.push_back("moved"); };
    }
    /// Press at the picture's centre, one move to `to`, release there.
    void dragTo(const Vec2& to, bool release = true) {
        h.touchDown(0, kHomeWorld);
        h.touchMove(0, to);
        if (release) h.touchUp(0, to);
    }

    engine::Scene* scene = nullptr;
    engine::Node* parent = nullptr;
    MoveSprite* sprite = nullptr;
    Calls calls;
};

TEST_F(DragPicture, TargetPointConversions) {
    sprite->setTargetAnPoint({0, 1});  // the top left corner
    // The picture is 100 x 100 with its centre at world (300, 250), so its top left corner is at
    // (300 - 50, 250 + 50).
    expectNear(sprite->getTargetPoint(), {250, 300});
    // With an argument it answers for a sprite at that position in the parent: the centre would be
    // at world (100, 50), the corner at (50, 100).
    expectNear(sprite->getTargetPoint(Vec2(0, 0)), {50, 100});
    sprite->setPositionWithTarget({400, 400});
    // The corner at world (400, 400) puts the centre at (450, 350); less the parent's (100, 50)
    // that is (350, 300).
    expectNear(sprite->getPosition(), {350, 300});
    expectNear(sprite->getTargetPoint(), {400, 400});
    // One full width right of the centre: 450 + (1.5 - 0.5) * 100 = 550.
    sprite->setTargetAnPoint({1.5f, 0.5f});  // not clamped: beyond the right edge
    expectNear(sprite->getTargetPoint(), {550, 350});
}

TEST_F(DragPicture, FreeDragJumpsTheAnchorUnderTheFingerAndStaysRaised) {
    EXPECT_EQ(sprite->getMoveType(), MyMoveSpace::kMoveFree);
    h.touchDown(0, {320, 260});  // off-centre press
    EXPECT_EQ(sprite->getLocalZOrder(), 500);
    h.touchMove(0, {330, 260});
    // World (330, 260) less the parent's (100, 50). The grip 20 right of and 10 above the centre
    // is not kept; following by the delta would have given (210, 200).
    expectNear(sprite->getPosition(), {230, 210});  // anchor under the finger
    h.touchMove(0, {340, 280});
    expectNear(sprite->getPosition(), {240, 230});
    h.touchUp(0, {340, 280});
    EXPECT_EQ(calls, (Calls{"moved", "moved", "in"}));
    h.advance(0.5);
    expectNear(sprite->getPosition(), {240, 230});
    EXPECT_EQ(sprite->getLocalZOrder(), 500);
}

TEST_F(DragPicture, DropZoneAcceptsItsEdgeAndSendsOthersBackUntouchableFor02Seconds) {
    sprite->setMoveType(MyMoveSpace::kMoveDropInRect);
    // The zone is in world coordinates and spans 500 ... 600 by 400 ... 500.
    sprite->setRect(Rect(500, 400, 100, 100));
    dragTo({500, 400});  // the target point exactly on the lower left corner
    EXPECT_EQ(calls, (Calls{"moved", "in"}));
    h.advance(0.5);
    expectNear(sprite->getPosition(), {400, 350});
    EXPECT_EQ(sprite->getLocalZOrder(), 500);

    calls.clear();
    // The accepted sprite is now centred at world (500, 400), so this press lands on its left
    // edge, which still counts as a hit.
    h.touchDown(0, {450, 400});
    h.touchMove(0, {700, 600});
    h.touchUp(0, {700, 600});
    EXPECT_EQ(calls, (Calls{"moved", "out"}));
    EXPECT_FALSE(sprite->isTouchable());
    h.advance(0.1);
    const Vec2 midway = sprite->getPosition();
    EXPECT_GT(midway.x, kHome.x);
    EXPECT_LT(midway.x, 600);
    // (50, 50) in the sprite's own space is its centre, so the press would hit if it were
    // touchable.
    h.touchDown(1, sprite->convertToWorldSpace({50, 50}));  // not taken during the fly-back
    h.touchUp(1, sprite->convertToWorldSpace({50, 50}));
    EXPECT_EQ(calls.size(), 2u);
    h.advance(0.15);
    // Home is still the saved point: the accepted drop at (400, 350) did not replace it.
    expectNear(sprite->getPosition(), kHome);
    // The second press found the sprite already at 500, and yet 3 comes back: raising it again
    // must not overwrite the remembered order.
    EXPECT_EQ(sprite->getLocalZOrder(), 3);
    EXPECT_TRUE(sprite->isTouchable());
}

TEST_F(DragPicture, FenceKeepsTheTargetPointInsideAndFollowsAgainOnReturn) {
    sprite->setMoveType(MyMoveSpace::kMoveFenced);
    sprite->setRect(Rect(200, 200, 200, 100));  // world
    h.touchDown(0, kHomeWorld);
    h.touchMove(0, {350, 280});
    expectNear(sprite->getPosition(), {250, 230});
    h.touchMove(0, {450, 280});  // the target would leave: undone, unreported
    expectNear(sprite->getPosition(), {250, 230});
    h.touchMove(0, {380, 260});  // back inside: follows with the anchor under the finger
    expectNear(sprite->getPosition(), {280, 210});
    h.touchUp(0, {380, 260});
    // Three moves, two reports: the undone one is left out, and the release counts as "in".
    EXPECT_EQ(calls, (Calls{"moved", "moved", "in"}));
}

TEST_F(DragPicture, CancelFliesBackAndAPictureNeverSavedGoesToTheOrigin) {
    // The fixture's sprite lies at the same place and could take the press meant for the new one.
    sprite->removeFromParent();
    MoveSprite* fresh = MoveSprite::create("home/lock@2x.png");
    fresh->setPosition(kHome);
    parent->addChild(fresh, 9);
    h.touchDown(0, kHomeWorld);
    h.touchMove(0, {310, 250});
    // The new sprite is in the default free mode, where a release leaves it in place; a cancel
    // sends it back all the same.
    h.touchCancel(0);
    h.advance(0.3);
    expectNear(fresh->getPosition(), {0, 0});
    EXPECT_EQ(fresh->getLocalZOrder(), 9);
    EXPECT_EQ(h.runningActions(fresh), 0u);
}

TEST_F(DragPicture, WithoutRaiseTheZOrderNeverChangesNorDoesAFlyBackBeforeAnyDrag) {
    sprite->setBrintToTop(false);
    dragTo({350, 250});
    EXPECT_EQ(sprite->getLocalZOrder(), 3);
    // A fly-back asked for before any raise keeps the z order.
    sprite->setBrintToTop(true);
    // Nothing has been raised yet, so there is no remembered order to restore, and the sprite must
    // keep its 3.
    sprite->moveBack();
    h.advance(0.3);
    EXPECT_EQ(sprite->getLocalZOrder(), 3);
    expectNear(sprite->getPosition(), kHome);
}

TEST_F(DragPicture, MoveLockedPictureStaysAndTheLockClearsAtTheEnd) {
    sprite->setLockMove(true);
    EXPECT_FALSE(sprite->isRequsetMove());
    dragTo({350, 250});
    expectNear(sprite->getPosition(), kHome);
    // The lock lasts for one touch: the release clears it, and the same drag then moves the sprite
    // to (350 - 100, 250 - 50).
    EXPECT_TRUE(sprite->isRequsetMove());
    dragTo({350, 250});
    expectNear(sprite->getPosition(), {250, 200});
}

}  // namespace
