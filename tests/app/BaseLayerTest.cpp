/*
 * Runs BaseLayer screens in the headless engine and checks how they react to taps, the back key
 * and scene changes. RecordingScreen overrides the reaction functions and notes their calls;
 * ScreenBase writes a small layout with buttons and three animations, shows a screen in a running
 * scene and can start a fade away from it. A test drives input through the harness or calls
 * touchBtn directly, then empties the list with take() and compares it. The touch lock, open
 * between the transition in and the transition out, decides whether input counts.
 */
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/BaseLayer.h"
#include "app/KeyBackEvent.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/FadeTransition.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Timeline.h"

using engine::Node;
using Calls = std::vector<std::string>;
namespace ui = engine::ui;

namespace {

/// A screen that records what reaches it.
class RecordingScreen : public BaseLayer {
  public:
    // The layout name has to reach init, hence a create of its own with a lambda that passes it
    // on.
    static RecordingScreen* create(const std::string& layout) {
        return engine::createObject<RecordingScreen>([&](RecordingScreen* s) { return s->init(layout); });
    }
    bool respond() override {
        calls.push_back("respond");
        return BaseLayer::respond();
    }
    void touchEnd(ui::Widget* widget) override { calls.push_back("end:" + widget->getName()); }
    void nextClick() override { calls.push_back("next"); }
    void preClick() override { calls.push_back("pre"); }
    // Hands over the calls and leaves the list empty, so the next check sees just what came after.
    Calls take() { return std::exchange(calls, {}); }
    Calls calls;
};

class ScreenBase : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // "in" 0-10, "standby" 20-30, "out" 40-50 at 60 fps.
        writeAsset("juice/studio/screen.csb",
                   "<layout version=\"1\"><node kind=\"Node\" name=\"root\">" + button("btn_next", 100, 100) +
                       button("btn_back", 300, 100) + button("btn_other", 500, 100) +
                       "<node kind=\"Node\" name=\"group\">" + button("btn_next", 700, 100) +
                       "</node></node><timeline duration=\"60\" fps=\"60\">"
                       "<animation name=\"in\" start=\"0\" end=\"10\"/>"
                       "<animation name=\"standby\" start=\"20\" end=\"30\"/>"
                       "<animation name=\"out\" start=\"40\" end=\"50\"/></timeline></layout>");
        engine::FileUtils::getInstance().setSearchPaths({"juice/studio"});
    }
    /// The screen in a new running scene.
    RecordingScreen* showScreen(const std::string& layout = "screen.csb") {
        RecordingScreen* screen = RecordingScreen::create(layout);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(screen);
        engine::Director::instance().runScene(scene);
        // After this frame the screen has entered and, as no transition is used, its touches are
        // unlocked.
        h.step();
        return screen;
    }
    /// Starts a 1 s fade to an empty scene; input is switched back on so taps
    /// reach the dispatcher while the old screen exits.
    void startLeaving() {
        engine::Director::instance().replaceScene(
            engine::FadeTransition::create(1.0f, engine::Scene::create()));
        h.step();
        engine::EventDispatcher::instance().setEnabled(true);
    }
};

TEST_F(ScreenBase, ButtonsRouteToNextBackAndTouchEnd) {
    RecordingScreen* screen = showScreen();
    struct Case {
        engine::Vec2 at;
        Calls calls;
    };
    // The specific call comes before touchEnd, and a button without a special name gives touchEnd
    // alone. Routing goes by name, so the nested btn_next at x = 700 counts as next as well.
    const Case cases[] = {
        {{100, 100}, {"next", "end:btn_next"}},
        {{300, 100}, {"pre", "end:btn_back"}},
        {{500, 100}, {"end:btn_other"}},
        {{700, 100}, {"next", "end:btn_next"}},  // a second button of the same name
        {{900, 400}, {}},
    };
    for (const Case& c : cases) {
        h.tap(c.at);
        EXPECT_EQ(screen->take(), c.calls) << c.at.x;
    }
    EXPECT_EQ(screen->getNextButton(), ui::findByName(screen->getRoot(), "btn_next"));
    EXPECT_EQ(screen->getNextButton()->getPositionX(), 100) << "the first found depth first";
    EXPECT_EQ(screen->getRoot()->getLocalZOrder(), 30);
    EXPECT_EQ(screen->getRoot()->getContentSize(), engine::Director::instance().getVisibleSize());

    // Only the ended phase counts.
    Node* next = screen->getNextButton();
    for (ui::TouchPhase phase : {ui::TouchPhase::BEGAN, ui::TouchPhase::MOVED, ui::TouchPhase::CANCELED}) {
        screen->touchBtn(next, phase);
    }
    // Pressed on btn_next but released away from it, which must not count as a click.
    h.touchDown(0, {100, 100});
    h.touchMove(0, {900, 400});
    h.touchUp(0, {900, 400});
    EXPECT_TRUE(screen->take().empty());
}

TEST_F(ScreenBase, TapsReachNobodyOutsideTheWindowBetweenTransitions) {
    // Not in a scene at all, so nothing has unlocked its touches.
    RecordingScreen* early = RecordingScreen::create("screen.csb");
    early->touchBtn(early->getNextButton(), ui::TouchPhase::ENDED);
    EXPECT_TRUE(early->take().empty()) << "locked before the transition in finished";

    RecordingScreen* screen = showScreen();
    EXPECT_FALSE(screen->isTouchLocked());
    startLeaving();
    EXPECT_TRUE(screen->isTouchLocked());
    h.tap({100, 100});
    // Calls the handler directly, past the dispatcher, so the lock itself is tested and not just
    // the removed listeners.
    screen->touchBtn(screen->getNextButton(), ui::TouchPhase::ENDED);
    h.back();
    EXPECT_TRUE(screen->take().empty()) << "buttons and back key unwired when the transition out starts";
    EXPECT_TRUE(screen->getTimeline()->isPlaying());
    EXPECT_EQ(screen->getTimeline()->getCurrentFrame(), 40) << "\"out\" plays";
}

TEST_F(ScreenBase, ShowNextBtnLoopsStandbyUntilTheScreenLeaves) {
    RecordingScreen* screen = showScreen();
    ui::Timeline* timeline = screen->getTimeline();
    screen->showNextBtn();
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    // 0.5 s are about 30 frames: 10 for "in", then about two rounds of the 10 frames of "standby".
    h.advance(0.5);  // "in" ended, "standby" looped a few times
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_GE(timeline->getCurrentFrame(), 20);
    EXPECT_LE(timeline->getCurrentFrame(), 30);

    startLeaving();
    // The 10 frames of "out" take about 0.17 s, well inside the 1 s fade, so a wrongly restarted
    // "standby" would show here.
    h.advance(0.5);  // "out" has ended, the fade still runs
    EXPECT_FALSE(timeline->isPlaying()) << "\"standby\" must not restart after \"out\"";
    EXPECT_EQ(timeline->getCurrentFrame(), 50);
}

TEST_F(ScreenBase, MissingOrNoLayoutStillGivesAScreenThatAnswersTheBackKey) {
    for (const std::string layout : {"missing.csb", ""}) {
        SCOPED_TRACE(layout);
        h.start();
        RecordingScreen* screen = showScreen(layout);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getRoot(), nullptr);
        EXPECT_EQ(screen->getTimeline(), nullptr);
        EXPECT_EQ(screen->getNextButton(), nullptr);
        screen->showNextBtn();
        bool behindAsked = false;
        // A second listener in the same scene, which would be asked if the screen let the press
        // through.
        KeyBackEvent::getInstance()->addBackEvent([&] { return behindAsked = true; }, screen->getScene());
        h.back();
        EXPECT_EQ(screen->take(), Calls{"respond"});
        EXPECT_FALSE(behindAsked) << "respond consumes the press";
        startLeaving();
        // Longer than the 1 s fade, so the old screen is gone before the next round starts the
        // harness again.
        h.advance(1.5);
    }
}

TEST_F(ScreenBase, CoveredAndUncoveredScreenIsWiredOnce) {
    RecordingScreen* screen = showScreen();
    engine::Director::instance().pushScene(engine::Scene::create());
    h.step();
    h.back();
    EXPECT_TRUE(screen->take().empty());
    engine::Director::instance().popScene();
    h.step();
    h.back();
    h.tap({500, 100});
    // One entry for the key and one for the tap: entering a second time must not leave doubled
    // listeners.
    EXPECT_EQ(screen->take(), (Calls{"respond", "end:btn_other"}));
}

TEST_F(ScreenBase, EnteringDropsTexturesNothingUses) {
    writePicture("left-over.png");
    ASSERT_NE(engine::TextureCache::getInstance().get("left-over.png"), nullptr);
    // Releases pending references to the texture, leaving the cache as its sole holder; otherwise
    // it would count as in use.
    h.drainPool();
    showScreen();
    EXPECT_EQ(engine::TextureCache::getInstance().find("left-over.png"), nullptr);
}

TEST_F(ScreenBase, SetPressActionSwitchesEveryButton) {
    RecordingScreen* screen = showScreen();
    screen->setPressAction(screen->getRoot(), true);
    for (const char* name : {"btn_next", "btn_back", "btn_other"}) {
        EXPECT_TRUE(ui::asButton(ui::findByName(screen->getRoot(), name))->isPressedZoom()) << name;
    }
    // Searched from the group, as a search from the root finds the btn_next at x = 100 first.
    EXPECT_TRUE(ui::asButton(ui::findByName(screen->getRoot()->getChildByName("group"), "btn_next"))
                    ->isPressedZoom());
    screen->setPressAction(screen->getRoot(), false);
    EXPECT_FALSE(ui::asButton(screen->getNextButton())->isPressedZoom());
}

}  // namespace
