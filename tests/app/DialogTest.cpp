/*
 * Opens dialogs on a running scene and drives them by taps, back presses and advanced time, then
 * checks who was told what and when the dialog left. Answers writes down the listener calls, while
 * the fixture's screen counts the back presses that get past the dialog. The state table goes
 * through the presses while a dialog is opening, open or closing; the tests after it look at the
 * text, the z order, double presses, a layout that is absent and a null listener. A last test
 * checks the layer that blocks touches by itself.
 */
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/Dialog.h"
#include "app/EventLayer.h"
#include "app/KeyBackEvent.h"
#include "app/onButtonClickListener.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"

using engine::Node;
using engine::Vec2;
using Calls = std::vector<std::string>;

namespace {

// Turns a callback into a string such as "yes:100": the word for the method, then the tag of the
// dialog handed over, so a comparison checks both the answer and the sender.
class Answers : public onButtonClickListener {
  public:
    void onYesClickd(engine::Ref* dialog) override { record("yes", dialog); }
    void onNoClickd(engine::Ref* dialog) override { record("no", dialog); }
    void onOKClickd(engine::Ref* dialog) override { record("ok", dialog); }
    void record(const std::string& what, engine::Ref* dialog) {
        // The Ref must really be a Dialog: the dynamic_cast gives null for another type, and
        // getTag would then run on null.
        calls.push_back(what + ":" +
                        std::to_string(static_cast<Node*>(dynamic_cast<Dialog*>(dialog))->getTag()));
    }
    Calls calls;
};

// Tap points that must lie on the buttons of the layout that writeDialogLayouts makes. If that
// layout moves, these move with it.
const Vec2 kYes{380, 200}, kNo{580, 200}, kLater{480, 100};

class Dialogs : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        scene = runScene();
        screen = Node::create();
        scene->addChild(screen);
        // The screen registers its back handler before a dialog exists. A dialog opened later has
        // to take the back key ahead of it, so screenAsked stays 0 while the dialog is up.
        KeyBackEvent::getInstance()->addBackEvent(
            [this] {
                screenAsked++;
                return true;
            },
            screen);
    }
    // Adds the dialog with z order 50 and tag 100. The tag is the number that Answers prints,
    // hence "yes:100" in the expectations.
    Dialog* open(bool yesNo = true, const std::string& text = "Do you want to exit the game?") {
        Dialog* dialog = Dialog::create(yesNo, text);
        dialog->setOnBtnClickListner(&answers);
        screen->addChild(dialog, 50, 100);
        return dialog;
    }
    // Reads the dialog itself, so a caller that asks after the dialog may have closed must hold a
    // retain on it.
    bool onStage(Dialog* dialog) const { return dialog->getParent() == screen; }

    engine::Scene* scene = nullptr;
    Node* screen = nullptr;
    Answers answers;
    int screenAsked = 0;
};

// Showing is a dialog just added, Open one that has had 0.3 s to come in, Closing an open one
// after a back press.
enum class State { Showing, Open, Closing };
enum class Act { Yes, No, Later, Back };

// Runs a fresh dialog per row: bring it to the state, act once, look at once, look again after a
// second, then press everything.
TEST_F(Dialogs, StatesTable) {
    writeDialogLayouts();
    struct Case {
        State state;
        Act act;
        Calls told;
        bool removedAfterOneSecond;
        // For Showing with Back the early back press is lost and the dialog stays, so the yes
        // tapped a second later is still told: told {} plus toldLater {"yes:100"}.
        Calls toldLater;  // by a yes a second later
    };
    const Case cases[] = {
        {State::Showing, Act::Yes, {"yes:100"}, false, {}},  // told at once, stays
        {State::Showing, Act::No, {"no:100"}, false, {}},
        {State::Showing, Act::Back, {}, false, {"yes:100"}},  // the back key waits for "in"
        {State::Open, Act::Yes, {"yes:100"}, true, {}},
        {State::Open, Act::No, {"no:100"}, true, {}},
        {State::Open, Act::Later, {}, true, {}},  // neither yes nor no: only closes
        {State::Open, Act::Back, {}, true, {}},   // the back key closes silently
        {State::Closing, Act::Yes, {}, true, {}},
        {State::Closing, Act::Back, {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.state) << "/" << static_cast<int>(c.act));
        answers.calls.clear();
        // The closing back press of the row before can reach the screen once its dialog is gone,
        // so the count starts anew.
        screenAsked = 0;
        Dialog* dialog = open();
        // Keeps the dialog alive after it leaves the screen, because onStage still reads it.
        dialog->retain();
        if (c.state != State::Showing) h.advance(0.3);
        if (c.state == State::Closing) h.back();
        // Locked both while it comes in and while it closes; only the open state is unlocked.
        EXPECT_EQ(dialog->isLocked(), c.state != State::Open);

        switch (c.act) {
            case Act::Yes:
                h.tap(kYes);
                break;
            case Act::No:
                h.tap(kNo);
                break;
            case Act::Later:
                h.tap(kLater);
                break;
            case Act::Back:
                h.back();
                break;
        }
        EXPECT_EQ(answers.calls, c.told);
        EXPECT_EQ(screenAsked, 0) << "the dialog handles every back press";
        h.advance(1.0);
        EXPECT_EQ(!onStage(dialog), c.removedAfterOneSecond);

        // After a press or a close the listener is never told again.
        h.tap(kYes);
        h.tap(kNo);
        h.back();
        h.advance(1.0);
        // For Showing with Yes this is just {"yes:100"}: the later yes tap closes the dialog but
        // must not report again.
        Calls all = c.told;
        all.insert(all.end(), c.toldLater.begin(), c.toldLater.end());
        EXPECT_EQ(answers.calls, all);
        EXPECT_FALSE(onStage(dialog)) << "the next press or back key closes it";
        dialog->release();
    }
}

TEST_F(Dialogs, ShowsTheMessageAndSitsAtItsZOrder) {
    writeDialogLayouts();
    Dialog* question = open(true, "Do you want to start over with a new game?");
    EXPECT_EQ(question->getLocalZOrder(), 50);
    EXPECT_EQ(engine::ui::asText(engine::ui::findByName(question->getRoot(), "pop_Text"))->getString(),
              "Do you want to start over with a new game?");
    ASSERT_NE(question->getChildren().front(), nullptr);
    // The first child is the one drawn at the bottom, so finding the EventLayer here shows that it
    // lies beneath the layout.
    EventLayer* dim = dynamic_cast<EventLayer*>(question->getChildren().front());
    ASSERT_NE(dim, nullptr) << "the dimming layer lies under the layout";
    EXPECT_EQ(dim->getFillColor(), engine::Color4(0, 0, 0, 125));

    Dialog* message = Dialog::create(false, "Save failed.");
    screen->addChild(message);
    // Added without a z order, the dialog keeps the 500 it was created with; the 50 above came
    // from open().
    EXPECT_EQ(message->getLocalZOrder(), 500);
    EXPECT_EQ(engine::ui::asText(engine::ui::findByName(message->getRoot(), "pop_Text"))->getString(),
              "Save failed.");
}

TEST_F(Dialogs, YesThenNoReportsOnlyYesAndClosesOnce) {
    writeDialogLayouts();
    Dialog* dialog = open();
    h.advance(0.3);
    h.clearLog();
    h.tap(kYes);
    h.tap(kNo);
    h.back();
    // Asks directly for a close while one is already running; it must not start a second.
    dialog->setDialogGone(nullptr);
    h.advance(1.0);
    EXPECT_EQ(answers.calls, Calls{"yes:100"});
    // The log was cleared after opening, so this counts just the closes that ended since then.
    EXPECT_EQ(h.logCount("close end"), 1) << "one close";
    EXPECT_EQ(screen->getChildrenCount(), 0u);
}

TEST_F(Dialogs, OkMessageReportsYesOnlyThroughAButtonNamedYes) {
    for (const std::string name : {"btn_ok", "btn_yes"}) {
        SCOPED_TRACE(name);
        writeDialogLayouts(name);
        // The second round writes a layout with another button name; a cached copy of the first
        // would still hold btn_ok.
        engine::ui::LayoutLoader::clearCache();
        answers.calls.clear();
        open(false, "Image was saved to your Camera Roll!");
        h.advance(0.3);
        h.tap({480, 200});
        // The name of the button decides, not the kind of dialog: btn_ok closes without a word and
        // btn_yes reports yes. onOKClickd is called in neither round.
        EXPECT_EQ(answers.calls, name == "btn_yes" ? Calls{"yes:100"} : Calls{});
        h.advance(1.0);
        EXPECT_EQ(screen->getChildrenCount(), 0u);
    }
}

// writeDialogLayouts is left out on purpose, so the load fails, getRoot() is null and the log
// names the file.
TEST_F(Dialogs, WithoutItsLayoutADialogStillDimsAndClosesOnBack) {
    Dialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->retain();
    EXPECT_EQ(dialog->getRoot(), nullptr);
    EXPECT_TRUE(h.logContains("velaUI/pop_up.csb"));
    bool below = false;
    auto* under = engine::EventListenerTouchOneByOne::create();
    // Sets below and returns its new value, true, so the node would claim the touch if it got
    // there.
    under->onTouchBegan = [&](engine::Touch*, engine::Event*) { return below = true; };
    engine::EventDispatcher::instance().addListener(under, screen);
    h.tap({10, 10});
    EXPECT_FALSE(below) << "dimmed and blocked";

    h.back();
    EXPECT_EQ(screenAsked, 0);
    EXPECT_EQ(screen->getChildrenCount(), 0u) << "closed at once";
    // Closing again after removal must do no harm; the retain above keeps the object valid for
    // this call.
    dialog->setDialogGone(nullptr);
    h.back();
    EXPECT_EQ(screenAsked, 1) << "the screen answers once the dialog is gone";
    h.tap({10, 10});
    EXPECT_TRUE(below);
    dialog->release();
}

TEST_F(Dialogs, NullListenerIsIgnored) {
    writeDialogLayouts();
    Dialog* dialog = open();
    dialog->setOnBtnClickListner(nullptr);
    h.advance(0.3);
    h.tap(kNo);
    EXPECT_EQ(answers.calls, Calls{"no:100"}) << "a null argument keeps the old listener";
}

class DimmingLayer : public AppTest {};

TEST_F(DimmingLayer, SwallowsEveryTouchUntilItLeaves) {
    engine::Scene* scene = runScene();
    Node* below = Node::create();
    scene->addChild(below);
    int belowTouches = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Counts the touch and claims it in one expression, as the incremented count is above 0.
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++belowTouches > 0; };
    engine::EventDispatcher::instance().addListener(listener, below);

    EventLayer* layer = EventLayer::create();
    layer->retain();
    // The tag is handed to the end callback, so the expected entry is "7"; a "?" behind it would
    // mean another layer was passed.
    layer->setTag(7);
    scene->addChild(layer, 10);
    h.tap({0, 0});
    h.tap({1130, 760});
    EXPECT_EQ(belowTouches, 0) << "anywhere in the window";

    Calls ends;
    layer->m_touchEndCallback = [&](EventLayer* l, int tag, engine::Touch*) {
        ends.push_back(std::to_string(tag) + (l == layer ? "" : "?"));
    };
    h.tap({500, 300});
    EXPECT_EQ(ends, Calls{"7"});

    layer->removeFromParent();
    h.tap({500, 300});
    EXPECT_EQ(belowTouches, 1);
    // The retain lets the same layer come back after its removal. Its blocking ended when it left,
    // so the node below gets the second touch too.
    scene->addChild(layer, 10);
    h.tap({500, 300});
    EXPECT_EQ(belowTouches, 2) << "added again it no longer blocks";
    layer->release();
}

}  // namespace
