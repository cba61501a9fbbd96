// The clipped scroll view on the manual clock: the move threshold, dragging,
// clamping, the deceleration sequence tick by tick, relocation, animated
// offsets, refusals, hand-fed touches and clipping.

#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/events/Touch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScrollView.h"
#include "engine/render/ScrollViewDelegate.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Drives a 100×100 horizontal scroll view with scripted touches and hand-stepped frames, then
// checks its offset, its touch state and what its delegate was told. The offset is the position of
// the container node inside the view, so dragging left makes x negative, and 1000 points of
// content give a range of −900 to 0. A drag passes through three stages: a threshold that only
// marks the touch as moved, moves that shift the container, and a deceleration after release that
// runs one tick per frame. Tests that compare notification counts rely on the delegate being
// attached during set-up.
struct CountingDelegate : ScrollViewDelegate {
    void scrollViewDidScroll(ScrollView* view) override {
        ++scrolls;
        // Read inside the callback, so last is the offset the delegate could see when told, not
        // the one in force when the test looks.
        last = view->getContentOffset();
    }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
    int scrolls = 0;
    int zooms = 0;
    Vec2 last;
};

class ScrollViewTest : public rendertest::StageTest {
  protected:
    void SetUp() override {
        // The base set-up must come first: it creates and runs scene_, which the view is added to
        // below.
        StageTest::SetUp();
        // A 100×100 view at (0, 0) over 1000×100 content, horizontal.
        view_ = ScrollView::create(Size(100, 100));
        view_->setContentSize(Size(1000, 100));
        view_->setDirection(ScrollView::Direction::HORIZONTAL);
        view_->setDelegate(&delegate_);
        scene_->addChild(view_);
    }
    /// Presses at x = 50 and drags left in the given moves (one frame each).
    void dragTo(std::initializer_list<float> xs, bool release = true) {
        h_.touchDown(0, {50, 50});
        float x = 50;
        for (float next : xs) {
            h_.step();
            h_.touchMove(0, {next, 50});
            x = next;
        }
        // No frame passes between the last move and the release, so the first deceleration tick
        // belongs to the test's own next step.
        if (release) h_.touchUp(0, {x, 50});
    }

    ScrollView* view_ = nullptr;
    CountingDelegate delegate_;
};

}  // namespace

TEST_F(ScrollViewTest, DefaultsAndSizes) {
    ScrollView* plain = ScrollView::create();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getDirection(), ScrollView::Direction::BOTH);
    EXPECT_TRUE(plain->isClippingToBounds());
    EXPECT_TRUE(plain->isBounceable());
    EXPECT_TRUE(plain->isTouchEnabled());
    EXPECT_EQ(plain->getViewSize(), Director::instance().getWindowSize());
    Node* container = plain->getContainer();
    EXPECT_EQ(container->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(container->getPosition(), Vec2::ZERO);

    EXPECT_EQ(view_->getViewSize(), Size(100, 100));
    EXPECT_EQ(view_->getContentSize(), Size(1000, 100));
    // The same getter answers differently by static type: through Node it is the view's own size,
    // through ScrollView the size of the content.
    EXPECT_EQ(static_cast<Node*>(view_)->getContentSize(), Size(100, 100));
    Node* child = Node::create();
    view_->addChild(child);
    EXPECT_EQ(child->getParent(), view_->getContainer());

    // A new container replaces the old one, which leaves with cleanup.
    Node* old = view_->getContainer();
    // The extra reference keeps the old container alive after it is replaced, so its parent and
    // running state can still be read.
    old->retain();
    Node* fresh = Node::create();
    fresh->setPosition(-30, 0);
    view_->setContainer(fresh);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_FALSE(old->isRunning());
    // The offset is taken from the new container's position; replacing the container does not
    // reset it to zero.
    EXPECT_EQ(view_->getContentOffset(), Vec2(-30, 0));
    EXPECT_EQ(fresh->getAnchorPoint(), Vec2::ZERO);
    old->release();
}

TEST_F(ScrollViewTest, SetContentOffsetClampsOnlyWithoutBounce) {
    // The lower bound is view size minus content size: 100 − 1000 = −900 across and 100 − 100 = 0
    // up.
    EXPECT_EQ(view_->minContainerOffset(), Vec2(-900, 0));
    EXPECT_EQ(view_->maxContainerOffset(), Vec2(0, 0));
    view_->setContentOffset({50, 20});
    // Bouncing is on by default, so an out-of-range offset is kept, and so is its y although the
    // view is horizontal.
    EXPECT_EQ(view_->getContentOffset(), Vec2(50, 20));
    view_->setBounceable(false);
    view_->setContentOffset({50, 20});
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
    view_->setContentOffset({-2000, 0});
    EXPECT_EQ(view_->getContentOffset(), Vec2(-900, 0));
    // One notification per setContentOffset call, whether or not the value was clamped.
    EXPECT_EQ(delegate_.scrolls, 3);
    // Content smaller than the view: the range lies on the positive side.
    view_->setContentSize(Size(60, 40));
    EXPECT_EQ(view_->minContainerOffset(), Vec2(0, 0));
    // The spare room becomes the upper bound: 100 − 60 = 40 across and 100 − 40 = 60 up.
    EXPECT_EQ(view_->maxContainerOffset(), Vec2(40, 60));
}

TEST_F(ScrollViewTest, NothingMovesUntilTheFingerPassesSevenPoints) {
    dragTo({45, 43}, false);  // 5, then 7: not beyond
    EXPECT_FALSE(view_->isTouchMoved());
    h_.touchMove(0, {42, 50});  // 8: marks moved only
    EXPECT_TRUE(view_->isTouchMoved());
    EXPECT_EQ(view_->getContentOffset(), Vec2::ZERO);
    EXPECT_EQ(delegate_.scrolls, 0);
    h_.touchMove(0, {32, 80});  // the vertical part is dropped
    // Steps count from the previous touch point, not from the press: 32 − 42 = −10, so the 8
    // points spent on the threshold never reach the content.
    EXPECT_EQ(view_->getContentOffset(), Vec2(-10, 0));
    EXPECT_EQ(view_->getScrollStep(), Vec2(-10, 0));
    EXPECT_EQ(delegate_.scrolls, 1);
    h_.touchMove(0, {-20, 50});  // outside the view: no move, but the point is taken
    EXPECT_EQ(view_->getContentOffset(), Vec2(-10, 0));
    h_.touchMove(0, {10, 50});  // back inside: 30 points right of the last point
    // 10 − (−20) = 30, added to −10, gives 20. That lies above the upper bound of 0 and stays
    // there because the view bounces.
    EXPECT_EQ(view_->getContentOffset(), Vec2(20, 0));
    h_.touchCancel(0);
    EXPECT_FALSE(view_->isDragging());
    h_.step(5);
    EXPECT_EQ(view_->getContentOffset(), Vec2(20, 0));  // cancelled: no deceleration
    EXPECT_FALSE(view_->isDecelerating());
}

TEST_F(ScrollViewTest, DecelerationFollowsTheLastStepTickByTick) {
    dragTo({40, 30, 10});  // marks, −10, −20
    ASSERT_EQ(view_->getContentOffset(), Vec2(-30, 0));
    EXPECT_TRUE(view_->isDecelerating());
    float offset = -30, step = -20;
    int ticks = 0;
    // Mirrors the view's order: move by the step first, then shrink it. From 20 points the step is
    // about 1.02 after 58 ticks and 0.97 after 59, which ends the loop. The glide covers roughly
    // 380 points, well inside the range, so no bound interferes.
    while (std::fabs(step) > 1) {
        offset += step;
        step *= 0.95f;
        h_.step();
        ++ticks;
        ASSERT_FLOAT_EQ(view_->getContentOffset().x, offset) << "tick " << ticks;
    }
    EXPECT_FALSE(view_->isDecelerating());
    EXPECT_EQ(ticks, 59);
    // The drag counts twice, since its first move only marked the touch; coming to rest within
    // range adds no further call.
    EXPECT_EQ(delegate_.scrolls, 2 + ticks);
    h_.step(10);
    EXPECT_FLOAT_EQ(view_->getContentOffset().x, offset);  // in range: stays
}

TEST_F(ScrollViewTest, PastTheOvershootItStopsAndGlidesBackIntoRange) {
    view_->setContentSize(Size(150, 100));  // range −50 … 0
    h_.touchDown(0, {20, 50});
    // Ten points pass the threshold without scrolling, so only the next move counts and its +20
    // becomes the step carried into the release.
    h_.touchMove(0, {30, 50});
    h_.touchMove(0, {50, 50});  // +20
    h_.touchUp(0, {50, 50});
    h_.step();  // 40 ≥ 0 + 0.2·100: stop, relocate
    EXPECT_FLOAT_EQ(view_->getContentOffset().x, 40);
    EXPECT_FALSE(view_->isDecelerating());
    // Taken after the stop, so the difference below counts only the frames of the glide back.
    const int before = delegate_.scrolls;
    h_.advance(0.1);
    const float midway = view_->getContentOffset().x;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 40);
    h_.advance(0.1);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
    // At 60 frames a second 0.15 s is 9 frames, so a glide that skipped its last notification
    // would fall short.
    EXPECT_GE(delegate_.scrolls - before, 9);  // every frame of the 0.15 s, the last one included
    EXPECT_EQ(delegate_.last, Vec2(0, 0));
}

TEST_F(ScrollViewTest, WithoutBounceTheDragIsClamped) {
    view_->setBounceable(false);
    h_.touchDown(0, {20, 50});
    h_.touchMove(0, {30, 50});
    h_.touchMove(0, {60, 50});
    // The 30-point move to the right would leave the range, and without bounce it is cut back to
    // the upper bound at once.
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
    h_.touchUp(0, {60, 50});
    h_.step();  // at the bound: stops at once, nothing to relocate
    EXPECT_FALSE(view_->isDecelerating());
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, AnimatedOffsetTellsEveryFrameAndOnceAtTheEnd) {
    view_->setContentOffsetAnimated({-500, 0}, 0.5f);  // not clamped either way
    h_.advance(0.25);
    // Half the time gives half the way. One frame covers 500 / 30, about 16.7 points, so a
    // tolerance of 10 allows less than a frame of drift.
    EXPECT_NEAR(view_->getContentOffset().x, -250, 10);
    h_.advance(0.3);
    EXPECT_EQ(view_->getContentOffset(), Vec2(-500, 0));
    const int told = delegate_.scrolls;
    // Half a second at 60 frames a second makes at least 30 calls; the check after it shows they
    // stop once the animation is over.
    EXPECT_GE(told, 30);
    h_.step(5);
    EXPECT_EQ(delegate_.scrolls, told);

    view_->setContentOffsetAnimated({-600, 0}, 0);
    // Even a zero duration goes through the animation, so a frame is stepped before the offset is
    // checked.
    h_.step();
    EXPECT_EQ(view_->getContentOffset(), Vec2(-600, 0));
    EXPECT_GE(delegate_.scrolls, told + 1);

    // A second animation replaces the first; the delegate hears to its end.
    view_->setContentOffsetAnimated({0, 0}, 0.2f);
    // Three of the twelve frames, so the first animation is still under way when the second one
    // replaces it.
    h_.step(3);
    view_->setContentOffsetAnimated({-300, 0}, 0.2f);
    h_.advance(0.3);
    EXPECT_EQ(view_->getContentOffset(), Vec2(-300, 0));
    EXPECT_EQ(delegate_.last, Vec2(-300, 0));
    // Neither the replaced animation nor the helper that reports its frames may linger on the
    // container.
    EXPECT_EQ(view_->getContainer()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(delegate_.zooms, 0);
}

TEST_F(ScrollViewTest, UnscheduleAllStopsADeceleration) {
    dragTo({40, 30, 10});
    // One tick takes the offset from −30 to −50, so a glide is in progress when its callback is
    // dropped.
    h_.step();
    view_->unscheduleAllCallbacks();
    const Vec2 at = view_->getContentOffset();
    h_.step(5);
    EXPECT_EQ(view_->getContentOffset(), at);
}

TEST_F(ScrollViewTest, BeganIsRefusedOutsideHiddenWithTwoFingersOrAfterAMove) {
    // Asks the view anew at each call; a touch that was refused shows up as an unchanged count.
    auto tracked = [&] { return view_->getTouches().size(); };
    h_.touchDown(0, {101, 50});
    EXPECT_EQ(tracked(), 0u);
    h_.touchDown(1, {100, 100});  // the edge counts
    EXPECT_EQ(tracked(), 1u);
    h_.touchUp(1, {100, 100});
    view_->setPosition(200, 0);
    // This point was inside the view before it moved to x = 200; the hit test follows the current
    // position.
    h_.touchDown(2, {50, 50});
    EXPECT_EQ(tracked(), 0u);
    h_.touchDown(3, {250, 50});
    h_.touchDown(4, {260, 50});  // second finger: no drag
    EXPECT_EQ(tracked(), 2u);
    EXPECT_FALSE(view_->isDragging());
    h_.touchDown(5, {270, 50});  // third
    EXPECT_EQ(tracked(), 2u);
    h_.touchUp(3, {250, 50});
    h_.touchUp(4, {260, 50});
    h_.touchUp(5, {270, 50});
    EXPECT_EQ(tracked(), 0u);

    // Hiding the parent is enough: the view itself stays visible, yet refuses the touch.
    scene_->setVisible(false);
    h_.touchDown(6, {250, 50});
    EXPECT_EQ(tracked(), 0u);
    h_.touchUp(6, {250, 50});
    scene_->setVisible(true);

    Touch* a = Touch::create(10, {250, 50});
    ASSERT_TRUE(view_->onTouchBegan(a, nullptr));
    // Twenty points to the left exceed the threshold of seven, which sets the moved state that
    // makes the second finger below be refused.
    a->moveTo({230, 50});
    view_->onTouchMoved(a, nullptr);
    ASSERT_TRUE(view_->isTouchMoved());
    Touch* b = Touch::create(11, {260, 50});
    EXPECT_FALSE(view_->onTouchBegan(b, nullptr));  // the current drag has moved
}

namespace {
// An owner that drops the scroll view's tracked touches, as a list does.
struct ForgetfulScrollView : ScrollView {
    bool onTouchBegan(Touch* touch, Event* event) override {
        // Clearing before the base call matters: the base then finds no earlier finger and takes
        // each touch as the first of a new drag.
        touches_.clear();
        return ScrollView::onTouchBegan(touch, event);
    }
};
}  // namespace

TEST_F(ScrollViewTest, HandFedTouchesWorkWithoutTheListenerAndSubclassesMayClearTouches) {
    view_->setTouchEnabled(false);
    h_.touchDown(0, {50, 50});
    EXPECT_TRUE(view_->getTouches().empty());
    h_.touchUp(0, {50, 50});
    Touch* t = Touch::create(3, {50, 50});
    // Called directly, the handlers still run; switching touch off only keeps the harness's
    // touches from reaching the view.
    ASSERT_TRUE(view_->onTouchBegan(t, nullptr));
    for (float x : {40.0f, 30.0f}) {
        t->moveTo({x, 50});
        view_->onTouchMoved(t, nullptr);
    }
    // The move to 40 only marks the touch, so just the step from 40 to 30 scrolls.
    EXPECT_EQ(view_->getContentOffset(), Vec2(-10, 0));
    view_->onTouchEnded(t, nullptr);
    EXPECT_TRUE(view_->isDecelerating());
    view_->setTouchEnabled(true);
    EXPECT_TRUE(view_->isTouchEnabled());

    // ScrollView::create would build the base class, so the subclass goes through construction,
    // initialisation and autorelease by hand.
    auto* forgetful = new ForgetfulScrollView;
    ASSERT_TRUE(forgetful->initWithViewSize(Size(100, 100)));
    forgetful->autorelease();
    Touch* first = Touch::create(20, {10, 10});
    Touch* second = Touch::create(21, {20, 20});
    Touch* third = Touch::create(22, {30, 30});
    EXPECT_TRUE(forgetful->onTouchBegan(first, nullptr));
    EXPECT_TRUE(forgetful->onTouchBegan(second, nullptr));
    EXPECT_TRUE(forgetful->onTouchBegan(third, nullptr));  // never two tracked
    EXPECT_EQ(forgetful->getTouches().size(), 1u);
    EXPECT_TRUE(forgetful->isDragging());
}

TEST_F(ScrollViewTest, ClippingDrawsTheContentOnlyInsideTheView) {
    ScrollView* view = ScrollView::create(Size(4, 2));
    view->setPosition(2, 1);
    ColorLayer* content = ColorLayer::create(Color4(255, 0, 0, 255), 8, 4);
    // The view's position cancels this one, 2 − 2 and 1 − 1, so the content covers the 8×4 texture
    // exactly and whatever is absent was clipped.
    content->setPosition(-2, -1);
    view->addChild(content);
    RenderTexture* rt = RenderTexture::create(8, 4);
    rt->render(view);
    Image* clipped = rt->readImage();
    for (int y : {0, 3}) EXPECT_EQ(rendertest::rowPattern(*clipped, y), "........");
    // The view spans x 2 to 6 and y 1 to 3. Rows 1 and 2 are the middle ones counted from either
    // edge, so the result does not depend on the image's row order.
    for (int y : {1, 2}) EXPECT_EQ(rendertest::rowPattern(*clipped, y), "..####..");
    clipped->release();
    view->setClippingToBounds(false);
    rt->render(view);
    Image* whole = rt->readImage();
    // Without clipping all 8 · 4 = 32 pixels are opaque, which shows that the gaps above came from
    // the clip and not from the content's placement.
    EXPECT_EQ(rendertest::countPixels(*whole, [](const Color4& c) { return c.a == 255; }), 32);
    whole->release();
}
