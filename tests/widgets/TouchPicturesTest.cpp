/*
 * Sends simulated touches to picture sprites and buttons and checks which callbacks run, who takes
 * the touch, and how buttons tint. The `picture` helper builds a sprite whose callbacks append
 * text to `calls`, so a test reads the whole touch sequence as one list. Listener counts are taken
 * relative to the number registered once the scene runs. Other tests cover loading with and
 * without the texture cache, and a button that reads the alpha under the touch.
 */
#include <string>
#include <vector>

#include <algorithm>
#include "WidgetsFixture.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "widgets/EventSprite.h"
#include "widgets/MyButton.h"
#include "widgets/TranslantEventBtn.h"

using engine::Color3;
using engine::Vec2;
using Calls = std::vector<std::string>;

namespace {

constexpr Vec2 kCentre{480, 320};  // the 100 x 100 picture covers 430 ... 530, 270 ... 370
constexpr Vec2 kOutside{600, 320};

class TouchPictures : public WidgetsTest {
  protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        scene = runScene();
        // Taken after the scene is running, so listeners that exist by then are not counted as a
        // sprite's own.
        atStart = engine::EventDispatcher::instance().listenerCount();
    }
    /// A 100 x 100 picture at the centre whose callbacks write into `calls`.
    template <class T = EventSprite>
    T* picture(const std::string& name, bool began = true, bool moved = true, bool in = true,
               bool out = true) {
        T* s = T::create("home/lock@2x.png");
        s->setPosition(kCentre);
        // Makes a callback that writes "name:what:tag". The name is copied because the callback
        // outlives this call; `what` is kept as a pointer, which is fine for the string literals
        // passed below.
        auto note = [this, name](const char* what) {
            return [this, name, what](EventSprite*, int tag, engine::Touch*) {
                calls.push_back(name + ":" + what + ":" + std::to_string(tag));
            };
        };
        // Returning true claims the touch. Without a began callback the sprite still claims it,
        // which the tests passing false here rely on.
        if (began)
            s->touchBeganCall = [this, name](EventSprite*, int, engine::Touch*) {
                calls.push_back(name + ":began");
                return true;
            };
        if (moved) s->touchMovedCall = note("moved");
        if (in) s->touchEndedCall = note("in");
        if (out) s->touchEndedOutCall = note("out");
        return s;
    }
    /// Registered listeners, disabled ones included, beyond those of the
    /// start (the back key's).
    size_t touchListeners() const { return engine::EventDispatcher::instance().listenerCount() - atStart; }

    engine::Scene* scene = nullptr;
    size_t atStart = 0;
    Calls calls;
};

TEST_F(TouchPictures, InvisibleOrOutsideTouchesFallThroughAndSwallowingKeepsThemAbove) {
    struct Case {
        const char* what;
        bool visible, swallow;
        Vec2 at;
        Calls want;
    };
    const Case cases[] = {
        {"inside, swallowing", true, true, kCentre, {"top:began"}},
        {"inside, not swallowing", true, false, kCentre, {"top:began", "below:began"}},
        {"invisible", false, true, kCentre, {"below:began"}},
        {"outside the content rect", true, true, {540, 320}, {"below:began"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        EventSprite* below = picture("below");
        // Scaled by 3 it covers 330 ... 630 across, so it lies under (540, 320), a point 10 beyond
        // the right edge of `top`.
        below->setScale(3);
        EventSprite* top = picture("top");
        top->setVisible(c.visible);
        top->setSwallowTouches(c.swallow);
        scene->addChild(below);
        // Added last, so it is above `below` and is offered the touch first.
        scene->addChild(top);
        h.touchDown(0, c.at);
        h.touchUp(0, c.at);
        // Keeps just the began entries; the lift also writes "in" entries, which this table does
        // not describe.
        calls.erase(std::remove_if(calls.begin(), calls.end(),
                                   [](const std::string& s) { return s.find("began") == std::string::npos; }),
                    calls.end());
        EXPECT_EQ(calls, c.want);
        // Clears the stage so that sprites from this round cannot answer the touches of the next.
        scene->removeAllChildren();
    }
}

TEST_F(TouchPictures, ARefusedBeganSuppressesEveryLaterPhase) {
    EventSprite* s = picture("s");
    // Replaces the helper's began callback, while its moved, in and out callbacks stay set and
    // would write to `calls` if a later phase got through.
    s->touchBeganCall = [this](EventSprite*, int, engine::Touch*) {
        calls.push_back("asked");
        return false;
    };
    scene->addChild(s);
    h.touchDown(0, kCentre);
    h.touchMove(0, kCentre + Vec2(5, 5));
    h.touchUp(0, kCentre);
    // A second touch, ended by a cancel instead of a lift, since the two take different paths to
    // the end callbacks.
    h.touchDown(1, kCentre);
    h.touchCancel(1);
    EXPECT_EQ(calls, (Calls{"asked", "asked"}));
}

TEST_F(TouchPictures, EndInsideOrOutsideReachesOnlyTheMatchingCallback) {
    struct Case {
        bool in, out;
        int end;  // 0 inside, 1 outside, 2 cancelled
        Calls want;
    };
    // A cancel counts as an end outside, even though the finger never left the picture. A missing
    // callback is not replaced by the other one: an end inside with only `out` set reports
    // nothing.
    const Case cases[] = {
        {true, true, 0, {"s:in:7"}}, {true, true, 1, {"s:out:7"}},  {true, true, 2, {"s:out:7"}},
        {false, true, 0, {}},        {false, true, 1, {"s:out:7"}}, {true, false, 1, {}},
        {true, false, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in << c.out << " end " << c.end);
        calls.clear();
        EventSprite* s = picture("s", false, false, c.in, c.out);
        // A tag other than the default of -1 shows that the sprite's own tag is passed on.
        s->setTag(7);
        scene->addChild(s);
        h.touchDown(0, kCentre);
        if (c.end == 2)
            h.touchCancel(0);
        else
            h.touchUp(0, c.end == 0 ? kCentre : kOutside);
        EXPECT_EQ(calls, c.want);
        scene->removeAllChildren();
    }
}

TEST_F(TouchPictures, MovesAreReportedInsideOnlyAndNotWhileLocked) {
    EventSprite* s = picture("s", false);
    scene->addChild(s);
    h.touchDown(0, kCentre);
    h.touchMove(0, kCentre + Vec2(10, 0));
    h.touchMove(0, kOutside);
    // Locked in mid-touch: the move back to the centre goes unreported, but the lift still reports
    // "in".
    s->setLockMove(true);
    h.touchMove(0, kCentre);
    h.touchUp(0, kCentre);
    // The lock cleared itself at the end.
    h.touchDown(0, kCentre);
    h.touchMove(0, kCentre + Vec2(1, 1));
    // Locked again to show that a cancel clears the lock too: the third touch reports its move.
    s->setLockMove(true);
    h.touchCancel(0);
    h.touchDown(0, kCentre);
    h.touchMove(0, kCentre);
    EXPECT_EQ(calls, (Calls{"s:moved:-1", "s:in:-1", "s:moved:-1", "s:out:-1", "s:moved:-1"}));
}

TEST_F(TouchPictures, ListenerFollowsTheStageAndADisabledSpriteTakesNothingFromTheStart) {
    EventSprite* s = picture("s");
    // Disabled before it has any listener, so the state must carry over when the listener is
    // registered on entering the stage.
    s->setEnable(false);
    EXPECT_FALSE(s->isEnable());
    EXPECT_EQ(touchListeners(), 0u);
    scene->addChild(s);
    EXPECT_EQ(touchListeners(), 1u);
    h.tap(kCentre);
    EXPECT_TRUE(calls.empty());
    s->setEnable(true);
    EXPECT_TRUE(s->isEnable());
    h.tap(kCentre);
    EXPECT_EQ(calls, (Calls{"s:began", "s:in:-1"}));

    // Off stage, back on stage, and destroyed while the scene runs.
    s->retain();
    s->removeFromParent();
    EXPECT_EQ(touchListeners(), 0u);
    scene->addChild(s);
    EXPECT_EQ(touchListeners(), 1u);
    // Drops and restores the listener while the sprite stays on stage, apart from the automatic
    // handling on entering and leaving.
    s->removeListener();
    EXPECT_EQ(touchListeners(), 0u);
    s->reAddListner();
    EXPECT_EQ(touchListeners(), 1u);
    s->removeFromParent();
    s->release();
    h.step();
    EXPECT_EQ(touchListeners(), 0u);
}

TEST_F(TouchPictures, PicturesLoadThroughTheCacheOrOutsideIt) {
    // Found without its folder because "home" is one of the fixture's search paths.
    EventSprite* uncached = EventSprite::createWithNoCache("lock@2x.png");
    ASSERT_NE(uncached, nullptr);
    EXPECT_EQ(uncached->getContentSize(), engine::Size(100, 100));
    // Must come before the cached `create` below, which puts this picture into the cache.
    EXPECT_EQ(engine::TextureCache::getInstance().find("home/lock@2x.png"), nullptr);
    EXPECT_EQ(EventSprite::createWithNoCache("no/such.png"), nullptr);
    EXPECT_EQ(EventSprite::create("no/such.png"), nullptr);
    EXPECT_EQ(MyButton::create("no/such.png"), nullptr);
    EventSprite* cached = EventSprite::create("home/lock@2x.png");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->getTexture(), engine::TextureCache::getInstance().find("home/lock@2x.png"));
    EXPECT_NE(uncached->getTexture(), cached->getTexture());
    // A sprite made from a frame shares that frame's texture and loads nothing new.
    EventSprite* framed = EventSprite::createWithSpriteFrame(cached->frame());
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->getTexture(), cached->getTexture());
    EXPECT_EQ(EventSprite::createWithTex(nullptr), nullptr);
}

TEST_F(TouchPictures, ButtonTintsWhilePressedAndOverItAndWhileDisabled) {
    MyButton* b = picture<MyButton>("b", false);
    scene->addChild(b);
    EXPECT_EQ(b->getColor(), Color3::WHITE);
    h.touchDown(0, kCentre);
    EXPECT_EQ(b->getColor(), Color3::GRAY);
    h.touchMove(0, kOutside);  // dragged off: white, nothing reported
    EXPECT_EQ(b->getColor(), Color3::WHITE);
    h.touchMove(0, kCentre + Vec2(20, 0));  // dragged back
    EXPECT_EQ(b->getColor(), Color3::GRAY);
    h.touchUp(0, kOutside);
    EXPECT_EQ(b->getColor(), Color3::WHITE);
    // The drag off the button left no entry; the drag back gave "moved", and the lift outside gave
    // "out".
    EXPECT_EQ(calls, (Calls{"b:moved:-1", "b:out:-1"}));

    calls.clear();
    // Grey also marks the disabled state, with no touch involved.
    b->setEnable(false);
    EXPECT_EQ(b->getColor(), Color3::GRAY);
    h.tap(kCentre);
    EXPECT_TRUE(calls.empty());
    b->setEnable(true);
    EXPECT_EQ(b->getColor(), Color3::WHITE);
    // Pressed and so grey when it is taken off the stage; no lift or cancel follows to restore the
    // colour.
    h.touchDown(0, kCentre);
    b->removeFromParent();  // leaving the stage untints it
    EXPECT_EQ(b->getColor(), Color3::WHITE);
}

TEST_F(TouchPictures, TransparentButtonProbesThePixelUnderTheTouch) {
    // 20 x 20: the left ten columns opaque, the rest transparent.
    std::vector<uint8_t> px(20 * 20 * 4, 0);
    // Four bytes a pixel, with red at offset 0 and alpha at 3. For x 3, y 1 the pixel starts at
    // (20 + 3) * 4 = 92, so bytes 92 and 95 are set. All rows are alike, so the results depend on
    // x alone.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x) px[(y * 20 + x) * 4 + 0] = 255, px[(y * 20 + x) * 4 + 3] = 255;
    engine::Texture* texture =
        engine::Texture::fromImage(engine::Image::fromRaw(px.data(), px.size(), 20, 20));
    TranslantEventBtn* b = TranslantEventBtn::createWithTex(texture);
    ASSERT_NE(b, nullptr);
    // The value returned is the alpha. The probes below sit on both sides of the border between
    // columns 9 and 10, and at the first and last rows.
    EXPECT_EQ(b->getPixelAt({8, 10}), 255);
    EXPECT_EQ(b->getPixelAt({12, 10}), 0);  // a probe's corner texel would read column 9 here
    EXPECT_EQ(b->getPixelAt({9, 0}), 255);
    EXPECT_EQ(b->getPixelAt({10, 19}), 0);

    b->setAnchorPoint({0, 0});
    // With the anchor at the bottom left, a touch's x minus 100 is the column: 105 falls on opaque
    // column 5, 112 and 115 on transparent columns 12 and 15.
    b->setPosition(100, 100);
    b->touchEndedCall = [this](EventSprite*, int, engine::Touch*) { calls.push_back("in"); };
    b->touchEndedOutCall = [this](EventSprite*, int, engine::Touch*) { calls.push_back("out"); };
    scene->addChild(b);
    h.tap({112, 110});  // over a transparent pixel: not taken
    EXPECT_TRUE(calls.empty());
    h.tap({105, 110});
    h.touchDown(0, {105, 110});
    // Column 15 is still inside the button's rectangle, so it is the transparent pixel, not the
    // position, that turns this lift into "out".
    h.touchUp(0, {115, 110});  // released over transparency: handled as cancelled
    EXPECT_EQ(calls, (Calls{"in", "out"}));
    EXPECT_EQ(b->getColor(), Color3::WHITE);
}

}  // namespace
