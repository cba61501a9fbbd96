/*
 * Drives wbSprite::MoveSprite with simulated touches and checks where it ends up and what it
 * reports. The sprite's owner, a listener below the sprites and the bounce-back callback all write
 * to one list of calls, so comparing that list checks their order as well as their presence.
 * Sprites start at a saved home point, and after a release the tests advance the clock to let the
 * glide home run. Turning doEnded off keeps a released sprite where it is.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "WidgetsFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "widgets/WBMoveSprite.h"
#include "widgets/onTouchListener.h"

using engine::Vec2;
using wbSprite::MoveSprite;
using Calls = std::vector<std::string>;

namespace {

// Writes each report with the sprite's tag, so that two sprites sharing this owner can be told
// apart in the list.
class Owner : public onTouchListener {
  public:
    void touchBegan(MoveSprite*, int tag) override { calls->push_back("began:" + std::to_string(tag)); }
    void touchMoved(MoveSprite*, int tag) override { calls->push_back("moved:" + std::to_string(tag)); }
    void touchEnded(MoveSprite*, int tag) override { calls->push_back("ended:" + std::to_string(tag)); }
    // The fixture sets this in SetUp; the methods write through it unchecked, so it must be set
    // before the first touch.
    Calls* calls = nullptr;
};

// The 100 x 100 picture at (300, 300) covers 250 ... 350 on both axes.
constexpr Vec2 kAt{300, 300};

class BoundedDrag : public WidgetsTest {
  protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        scene = runScene();
        owner.calls = &calls;
        // Whatever lies below the pictures, told of the touches they let pass.
        below = engine::EventListenerTouchOneByOne::create();
        // Claims the touch but has no moved or ended handler, so a touch that reaches it leaves
        // exactly one "below".
        below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            calls.push_back("below");
            return true;
        };
        engine::EventDispatcher::instance().addListener(below, 1);
    }
    // savePosition() has to follow setPosition(), because the saved point is where a release sends
    // the sprite. The sprite is a direct child of the scene, so its positions and the touch points
    // can be given in the same numbers.
    MoveSprite* place(MoveSprite* s, int tag = 1) {
        s->setPosition(kAt);
        s->setTag(tag);
        s->savePosition();
        s->setTouchListener(&owner);
        scene->addChild(s);
        return s;
    }

    engine::Scene* scene = nullptr;
    engine::EventListenerTouchOneByOne* below = nullptr;
    Owner owner;
    Calls calls;
};

TEST_F(BoundedDrag, TouchesOutsideOrWhileOffPassToWhatLiesBelow) {
    MoveSprite* s = place(MoveSprite::create("home/lock@2x.png"));
    struct Case {
        const char* what;
        Vec2 at;
        bool enable, touchEnabled;
        Calls want;
    };
    // The right edge is at 350, so x = 360 misses by 10. The last two rows switch off one flag
    // each: either one alone lets the touch through.
    const Case cases[] = {{"inside", kAt, true, true, {"began:1"}},
                          {"outside", {360, 300}, true, true, {"below"}},
                          {"disabled", kAt, false, true, {"below"}},
                          {"touch off", kAt, true, false, {"below"}}};
    // With the glide off, a taken touch leaves the sprite at kAt and enabled, ready for the next
    // case.
    s->setDoEnded(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        s->setEnable(c.enable);
        s->setTouchEnabled(c.touchEnabled);
        h.touchDown(0, c.at);
        h.touchCancel(0);
        // A cancelled touch that the sprite had taken adds "ended:1". It is removed so that the
        // expected lists name just who got the press.
        calls.erase(std::remove(calls.begin(), calls.end(), "ended:1"), calls.end());
        EXPECT_EQ(calls, c.want);
    }
    EXPECT_EQ(MoveSprite::create("no/such.png"), nullptr);
}

TEST_F(BoundedDrag, ALimitRejectionDropsTheWholeMove) {
    // The limit spans 200 ... 400 on both axes and holds the sprite's position, not its edges: at
    // x = 380 the picture reaches to 430 and the move still counts as inside.
    MoveSprite* s = place(MoveSprite::create("home/lock@2x.png", engine::Rect(200, 200, 200, 200)));
    s->setDoEnded(false);
    h.touchDown(0, kAt);
    h.touchMove(0, {380, 300});  // to 380: inside
    expectNear(s->getPosition(), {380, 300});
    h.touchMove(0, {430, 300});  // to 430: outside, dropped whole (not stopped at 400)
    expectNear(s->getPosition(), {380, 300});
    // The delta runs from the last touch point, (430, 300), although that move was dropped: (380 -
    // 10, 300 - 50) gives (370, 250). The finger is now 50 ahead of the sprite in x.
    h.touchMove(0, {420, 250});  // delta (-10, -50): inside again, applied in full
    expectNear(s->getPosition(), {370, 250});
    h.touchUp(0, {420, 250});
    // Three moves, but two reports: the rejected one is not reported.
    EXPECT_EQ(calls, (Calls{"began:1", "moved:1", "moved:1", "ended:1"}));
    expectNear(s->getPosition(), {370, 250});  // no glide without doEnded
}

TEST_F(BoundedDrag, ReleaseGlidesBackIn03SecondsWhileTouchesPassAndReportsEndedFirst) {
    MoveSprite* s = place(MoveSprite::create("home/lock@2x.png"));
    s->setBounceBackListener([this](MoveSprite*) { calls.push_back("back"); });
    h.touchDown(0, kAt);
    h.touchMove(0, {400, 350});
    h.touchUp(0, {400, 350});
    EXPECT_EQ(calls, (Calls{"began:1", "moved:1", "ended:1"}));
    EXPECT_FALSE(s->isEnable());
    h.advance(0.15);
    // The press is at the sprite's current position, so it would hit if the sprite were not
    // disabled for the glide.
    h.touchDown(1, s->getPosition());  // gliding: not taken
    h.touchUp(1, s->getPosition());
    EXPECT_EQ(calls.back(), "below");
    // 0.15 + 0.2 = 0.35 seconds, just past the 0.3 of the glide: by now it is home, enabled again
    // and has called back.
    h.advance(0.2);
    expectNear(s->getPosition(), kAt);
    EXPECT_TRUE(s->isEnable());
    EXPECT_EQ(calls.back(), "back");

    // A cancelled touch is a release.
    calls.clear();
    h.touchDown(0, kAt);
    h.touchMove(0, {320, 300});
    h.touchCancel(0);
    EXPECT_EQ(calls, (Calls{"began:1", "moved:1", "ended:1"}));
    h.advance(0.35);
    expectNear(s->getPosition(), kAt);
    EXPECT_EQ(calls.back(), "back");
}

TEST_F(BoundedDrag, SavedPositionIsADesignPointAndTagsTellSpritesApart) {
    // Set before place(), since savePosition() takes the offset off: (300 - 88, 300 - 64) is (212,
    // 236). The glide adds it again, which is why the sprite comes home to (300, 300) below.
    visibleFit::WBVisibleFit::getOffset() = engine::Size(88, 64);
    MoveSprite* s = place(MoveSprite::create("home/lock@2x.png"), 4);
    expectNear(s->getSavedPosition(), {212, 236});
    MoveSprite* other = MoveSprite::create("home/lock@2x.png");
    other->setTag(9);
    other->setPosition(600, 300);
    other->setTouchListener(&owner);
    scene->addChild(other);
    other->savePosition();
    h.touchDown(0, kAt);
    h.touchMove(0, {350, 320});  // moved through the fit: at its position plus the delta
    expectNear(s->getPosition(), {350, 320});
    h.touchUp(0, {350, 320});
    h.advance(0.35);
    expectNear(s->getPosition(), kAt);
    // A tap without a move gives "began" and "ended" with no "moved" between them.
    h.tap({600, 300});
    EXPECT_EQ(calls, (Calls{"began:4", "moved:4", "ended:4", "began:9", "ended:9"}));
}

}  // namespace
