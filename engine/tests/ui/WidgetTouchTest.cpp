/*
 * Sends simulated touches to a plain widget, to buttons and to check boxes, and checks the phases
 * they report, their highlight and picture, and whether their listeners go away with them. The
 * fixture puts one widget inside a holder, which tests disable, hide, clip or remove to show that
 * the state of an ancestor counts too. Phases go to a shared list that take() returns and empties.
 * Tests for the other widget kinds add their own to the same scene.
 */
#include "UiFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/render/StandInPicture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"

namespace engine::ui {
namespace {

// A 50 × 50 widget whose lower-left corner is at (100, 100), inside a holder.
class WidgetTouchTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        holder = Layout::create();
        holder->setContentSize(Size(400, 400));
        scene->addChild(holder);
        w = Widget::create();
        w->setContentSize(Size(50, 50));
        w->setPosition(Vec2(100, 100));
        w->setTouchEnabled(true);
        holder->addChild(w);
        record(w, "w");
    }
    Layout* holder = nullptr;
    Widget* w = nullptr;
};

TEST_F(WidgetTouchTest, PhaseTable) {
    // One row of the table: a change to the default state, a finger path and the phases it must
    // give. A path of two points is a press and a release with no move between, and a null prepare
    // leaves the defaults.
    struct Case {
        const char* what;
        std::function<void(Widget*, Layout*)> prepare;
        std::vector<Vec2> path;  // down, moves..., up
        Calls expected;
    };
    const Vec2 in(120, 120), out(200, 200);
    std::vector<Case> cases = {
        {"began outside", nullptr, {Vec2(99, 120), in}, {}},
        {"edges included", nullptr, {Vec2(100, 100), Vec2(150, 150)}, {"w:BEGAN", "w:ENDED"}},
        {"moved out and back", nullptr, {in, out, in, in}, {"w:BEGAN", "w:MOVED", "w:MOVED", "w:ENDED"}},
        {"ended outside", nullptr, {in, out, out}, {"w:BEGAN", "w:MOVED", "w:CANCELED"}},
        {"disabled", [](Widget* w, Layout*) { w->setEnabled(false); }, {in, in}, {}},
        {"disabled widget ancestor",
         [](Widget*, Layout* holder) { holder->setEnabled(false); },
         {in, in},
         {}},
        {"hidden ancestor", [](Widget*, Layout* holder) { holder->setVisible(false); }, {in, in}, {}},
        {"touch off", [](Widget* w, Layout*) { w->setTouchEnabled(false); }, {in, in}, {}},
        {"outside a clipping ancestor",
         [](Widget*, Layout* holder) {
             // The holder now ends at 110, so only the corner of the widget from 100 to 110 is in
             // view. A press at (120, 120) hits the widget's square but not the visible part, and
             // is refused.
             holder->setContentSize(Size(110, 110));
             holder->setClippingEnabled(true);
         },
         {Vec2(120, 120), in},
         {}},
        {"inside a clipping ancestor",
         [](Widget*, Layout* holder) {
             // Here the press at (105, 105) is in the visible corner. The release at (120, 120) is
             // outside the holder but inside the widget and still gives ENDED, so the clip is not
             // applied to the release.
             holder->setContentSize(Size(110, 110));
             holder->setClippingEnabled(true);
         },
         {Vec2(105, 105), in},
         {"w:BEGAN", "w:ENDED"}},
    };
    for (const Case& c : cases) {
        // The rows share one widget and one holder, so the defaults are put back before each;
        // otherwise a disabled or clipped state would leak into the next row.
        w->setEnabled(true);
        w->setTouchEnabled(true);
        holder->setEnabled(true);
        holder->setVisible(true);
        holder->setClippingEnabled(false);
        holder->setContentSize(Size(400, 400));
        if (c.prepare) c.prepare(w, holder);
        h.touchDown(0, c.path.front());
        // Sends the points between the first and the last. Writing i + 1 < size instead of i <
        // size - 1 avoids wrapping the unsigned value on a short path.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) h.touchMove(0, c.path[i]);
        h.touchUp(0, c.path.back());
        EXPECT_EQ(take(), c.expected) << c.what;
        EXPECT_FALSE(w->isHighlighted()) << c.what;
    }
}

TEST_F(WidgetTouchTest, HighlightFollowsTheFingerAndCancelEndsTheTouch) {
    h.touchDown(0, Vec2(120, 120));
    EXPECT_TRUE(w->isHighlighted());
    h.touchMove(0, Vec2(300, 300));
    EXPECT_FALSE(w->isHighlighted());
    h.touchMove(0, Vec2(149, 149));
    EXPECT_TRUE(w->isHighlighted());
    // The finger is back inside at this point, where a release would give ENDED. A cancel gives
    // CANCELED wherever the finger is.
    h.touchCancel(0);
    EXPECT_FALSE(w->isHighlighted());
    EXPECT_EQ(take(), (Calls{"w:BEGAN", "w:MOVED", "w:MOVED", "w:CANCELED"}));
}

TEST_F(WidgetTouchTest, AReleaseDroppedWhileInputWasOffDoesNotLockTheWidget) {
    h.touchDown(0, Vec2(120, 120));
    EventDispatcher::instance().setEnabled(false);
    h.touchUp(0, Vec2(120, 120));  // dropped: the widget never hears it
    EventDispatcher::instance().setEnabled(true);
    // Drops the BEGAN of the lost touch. The list checked below then shows that the new press
    // starts afresh, with no late CANCELED for the old one.
    take();
    h.tap(Vec2(120, 120));  // the same id pressed again: the old touch is gone
    EXPECT_EQ(take(), (Calls{"w:BEGAN", "w:ENDED"}));
    EXPECT_FALSE(w->isHighlighted());
}

TEST_F(WidgetTouchTest, HandlersMayKeepTheHighlightReplaceThemselvesOrRemoveTheWidget) {
    w->setTouchCallback([this](Ref* sender, TouchPhase p) {
        EXPECT_EQ(sender, w);
        // The highlight of the touch must be cleared before the handler runs, or this request
        // would be undone right after it.
        if (p == TouchPhase::ENDED) w->setHighlighted(true);
    });
    h.tap(Vec2(120, 120));
    EXPECT_TRUE(w->isHighlighted());

    w->setTouchCallback(nullptr);
    h.tap(Vec2(120, 120));  // cleared: nothing called

    Widget* gone = w;
    gone->setTouchCallback([&](Ref*, TouchPhase p) {
        // Takes the widget off the stage from inside its own handler. It has to outlive the rest
        // of the call, and draining the pool then destroys it.
        if (p == TouchPhase::ENDED) holder->removeFromParent();
    });
    h.tap(Vec2(120, 120));
    Harness::drainPool();
    EXPECT_EQ(Harness::liveCount("engine::ui::Widget"), 0);
    // Nothing is left at this spot; the tap checks that no listener still leads to the destroyed
    // widget.
    h.tap(Vec2(120, 120));
}

TEST_F(WidgetTouchTest, AButtonWhosePictureIsLostShowsTheStandInAndIsPressed) {
    Button* b = Button::create("missing.png", "missing pressed.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getContentSize(), Size(StandInPicture::kSide, StandInPicture::kSide));
    EXPECT_TRUE(b->getNormalFile().empty());
    b->setPosition(Vec2(200, 200));
    int pressed = 0;
    // Adds 1 for ENDED and 0 for the other phases.
    b->setTouchCallback([&](Ref*, TouchPhase phase) { pressed += phase == TouchPhase::ENDED; });
    scene->addChild(b);
    h.tap(Vec2(200, 200));
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(b->loadTextures("missing.png", "", "")) << "the failure is still told";
}

TEST_F(WidgetTouchTest, ButtonPicturesFollowHighlightAndEnabled) {
    writePng("n.png", 40, 20);
    writePng("p.png", 40, 20);
    writePng("d.png", 40, 20);
    EXPECT_EQ(Button::create(""), nullptr);
    Button* b = Button::create("n.png", "p.png", "d.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getContentSize(), Size(40, 20));
    // 0 is the normal picture, 1 the pressed one and 2 the disabled one. Highlight is looked at
    // before the enabled state, so 2 shows only once the highlight is off.
    EXPECT_EQ(b->shownPicture(), 0);
    b->setHighlighted(true);
    EXPECT_EQ(b->shownPicture(), 1);
    b->setEnabled(false);
    EXPECT_EQ(b->shownPicture(), 1);  // pressed even while disabled
    b->setHighlighted(false);
    EXPECT_EQ(b->shownPicture(), 2);
    b->loadTextures("n.png", "", "");
    EXPECT_EQ(b->shownPicture(), 0);  // no disabled picture: the normal one
    b->setHighlighted(true);
    EXPECT_EQ(b->shownPicture(), 0);

    Button* zoom = Button::create("n.png");
    zoom->setPosition(Vec2(300, 300));
    zoom->setPressedZoom(true);
    scene->addChild(zoom);
    // The zoom scales this child and not the button, which is why the button's size, and with it
    // the hit area, does not grow.
    Node* picture = zoom->getChildren().front();
    h.touchDown(1, Vec2(300, 300));
    // The scale changes over kZoomSeconds, so the full time has to pass before 1.1 can be read;
    // the same holds on the way back.
    h.advance(Button::kZoomSeconds);
    EXPECT_FLOAT_EQ(picture->getScaleX(), 1.1f);
    EXPECT_EQ(zoom->getContentSize(), Size(40, 20));  // the hit area stays
    h.touchUp(1, Vec2(300, 300));
    h.advance(Button::kZoomSeconds);
    EXPECT_FLOAT_EQ(picture->getScaleX(), 1);
}

TEST_F(WidgetTouchTest, CheckBoxReportsTheTouchThenFlipsThenTellsTheSelection) {
    writePng("bg.png", 30, 30);
    writePng("x.png", 30, 30);
    CheckBox* box = CheckBox::create("bg.png", "x.png");
    ASSERT_NE(box, nullptr);
    box->setPosition(Vec2(300, 300));
    scene->addChild(box);
    box->setTouchCallback([&](Ref*, TouchPhase p) {
        // Reads the state during the touch report. "ended:off" ahead of "selected" proves that the
        // flip comes after this handler and before the selection callback.
        if (p == TouchPhase::ENDED) calls.push_back(box->isSelected() ? "ended:on" : "ended:off");
    });
    box->setSelectCallback([&](Ref*, CheckBoxEvent e) {
        calls.push_back(e == CheckBoxEvent::SELECTED ? "selected" : "unselected");
    });
    EXPECT_FALSE(box->isCrossShown());
    h.tap(Vec2(300, 300));
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(box->isCrossShown());
    EXPECT_EQ(take(), (Calls{"ended:off", "selected"}));

    // Only a tap tells the selection; setting it in code changes the cross silently.
    box->setSelected(false);  // no event
    EXPECT_FALSE(box->isCrossShown());
    EXPECT_EQ(take(), Calls{});

    box->setTouchCallback(nullptr);
    // The flip and its event do not depend on a touch callback being set.
    h.tap(Vec2(300, 300));
    EXPECT_EQ(take(), Calls{"selected"});
    h.touchDown(0, Vec2(300, 300));
    h.touchUp(0, Vec2(400, 400));  // released outside: no flip
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(take(), Calls{});
}

TEST_F(WidgetTouchTest, OneListenerWhileTouchEnabled) {
    auto count = [] { return Harness::listeners(EventListener::Type::TouchOneByOne).size(); };
    // Already includes the widget's own listener, since SetUp turned touch on. That is why
    // enabling again must leave the count as it is and disabling must lower it by one.
    size_t before = count();
    w->setTouchEnabled(true);
    EXPECT_EQ(count(), before);
    w->setTouchEnabled(false);
    EXPECT_EQ(count(), before - 1);
    // Touch is turned on again so that the widget is destroyed while it still has a listener,
    // which must go with it.
    w->setTouchEnabled(true);
    holder->removeFromParent();
    Harness::drainPool();
    // Counts listeners of any type, so one left behind by the destroyed widget would show here.
    EXPECT_EQ(EventDispatcher::instance().listenerCount(), 0u);
}

}  // namespace
}  // namespace engine::ui
