/*
 * Checks the harness that runs the engine in tests: its clock, the reset in start(), application
 * events, node searches, touches and object counts. The first tests build a Harness of their own;
 * the later ones use a fixture that already has a scene named "root" running. What a test does
 * through the engine's singletons is read back through static Harness queries. Scene changes and
 * the director's end need a step before they show, whereas the touch calls deliver their events
 * themselves.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/events/Device.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

// A node type of its own, so that type searches, live counts and dumps can tell it from plain
// nodes. The anonymous namespace is part of the type name those report.
struct Marker : Node {
    ENGINE_CREATE_FUNC(Marker)
};

TEST(Harness, AdvanceStepsWholeFramesOfTheClock) {
    struct Case {
        double seconds;
        int frames;
    };
    // Any positive time runs at least one frame (0.001 s gives 1) and zero runs none. Three
    // sixtieths must give exactly 3, whatever the division leaves as rounding error.
    for (Case c : {Case{0.5, 30}, Case{1.0 / 60 * 3, 3}, Case{0.001, 1}, Case{0, 0}, Case{2.0, 120}}) {
        // A new harness for each case, so both frame counts start from 0.
        Harness h;
        h.advance(c.seconds);
        EXPECT_EQ(h.frame(), c.frames) << c.seconds;
        EXPECT_EQ(Director::instance().frameCount(), static_cast<uint64_t>(c.frames));
    }
    Harness h({.dt = 0.1});
    // In doubles 0.3 / 0.1 falls just below 3, so plain truncation would run only two frames.
    h.advance(0.3);
    EXPECT_EQ(h.frame(), 3);
    h.stepDt(0.05);
    EXPECT_NEAR(h.time(), 0.35, 1e-12);
    int seen = 0;
    EXPECT_TRUE(h.stepUntil([&] { return ++seen == 4; }));
    EXPECT_EQ(h.frame(), 7);
    // The condition never holds, so the limit of 5 frames is used up, from 7 to 12, and the result
    // is false.
    EXPECT_FALSE(h.stepUntil([] { return false; }, 5));
    EXPECT_EQ(h.frame(), 12);
}

TEST(Harness, StartResetsEngineState) {
    Harness h;
    Director::instance().runScene(Scene::create());
    h.step();
    EventDispatcher::instance().addListener(EventListenerKeyboard::create(), 1);
    EventDispatcher::instance().setEnabled(false);
    Device::setAccelerometerEnabled(true);
    log("something");
    // Restarts a harness already in use; everything set above must be gone afterwards. Without the
    // view being created up front, getView() stays null.
    h.start({.frameSize = {2048, 1536}, .preCreateView = false});
    EXPECT_EQ(Harness::runningScene(), nullptr);
    EXPECT_TRUE(Harness::sceneStack().empty());
    EXPECT_EQ(EventDispatcher::instance().listenerCount(), 0u);
    EXPECT_TRUE(Harness::dispatchEnabled());
    EXPECT_FALSE(Harness::accelerometerEnabled());
    EXPECT_FALSE(Harness::logContains("something"));
    EXPECT_EQ(Director::instance().getView(), nullptr);
    EXPECT_EQ(Harness::poolSize(), 0u);
    // The director held the old scene, so a count of 0 shows the reset let go of it and destroyed
    // it.
    EXPECT_EQ(Harness::liveCount("engine::Scene"), 0);
    EXPECT_EQ(h.frame(), 0);

    h.start({.frameSize = {1920, 1080}});
    ASSERT_NE(Director::instance().getView(), nullptr);
    EXPECT_EQ(Director::instance().getView()->getViewName(), "My Game");
    EXPECT_EQ(Director::instance().getView()->getFrameSize(), Size(1920, 1080));
}

TEST(Harness, DrivesTheApplicationAndCapturesTheEnd) {
    Harness h;
    EXPECT_FALSE(h.launch()) << "no application yet";
    struct App : Application {
        std::vector<std::string> calls;
        bool onLaunch() override {
            calls.push_back("launch");
            Director::instance().runScene(Scene::create());
            return true;
        }
        void onEnterBackground() override { calls.push_back("background"); }
        void onEnterForeground() override { calls.push_back("foreground"); }
    } app;
    // launch() is not told about the application: constructing one is enough for it to be found.
    EXPECT_TRUE(h.launch());
    // onLaunch only queues its scene; this step makes it the running one.
    h.step();
    ASSERT_NE(Harness::runningScene(), nullptr);
    h.enterBackground();
    h.enterForeground();
    EXPECT_EQ(app.calls, (std::vector<std::string>{"launch", "background", "foreground"}));

    // -1 means that no exit has been asked for.
    EXPECT_EQ(Harness::exitStatus(), -1);
    Director::instance().end();
    // Under the harness the call returns and the status is only recorded, so the test can go on.
    platform::exitProcess(0);
    // end() takes effect in this frame, which also drops the running scene.
    h.step();
    EXPECT_TRUE(Harness::directorEnded());
    EXPECT_EQ(Harness::exitStatus(), 0);
    EXPECT_EQ(Harness::runningScene(), nullptr);
}

// Starts each test with "root" running. The harness is a member, so it is constructed before SetUp
// uses the director.
class HarnessScene : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = Scene::create();
        scene->setName("root");
        Director::instance().runScene(scene);
        h.step();
    }
    Node* add(Node* n, const std::string& name, Node* parent) {
        n->setName(name);
        parent->addChild(n);
        return n;
    }
    Harness h;
    Scene* scene = nullptr;
};

TEST_F(HarnessScene, FindsNodesByNameAndType) {
    Node* a = add(Node::create(), "a", scene);
    Node* m1 = add(Marker::create(), "m", a);
    Node* m2 = add(Marker::create(), "m", scene);
    EXPECT_EQ(Harness::find("root"), scene);
    // "a" was added before m2, so the search goes down into "a" and meets m1 first.
    EXPECT_EQ(Harness::find("m"), m1) << "pre-order, first match";
    EXPECT_EQ(Harness::findIn(a, "m"), m1);
    EXPECT_EQ(Harness::find("none"), nullptr);
    EXPECT_EQ(Harness::findAllOfType<Marker>(),
              (std::vector<Marker*>{static_cast<Marker*>(m1), static_cast<Marker*>(m2)}));
    EXPECT_EQ(Harness::findAll([](Node* n) { return n->getName() == "m"; }).size(), 2u);

    m2->setPosition(3, 4);
    m2->setTag(7);
    m2->setVisible(false);
    std::string dump = Harness::dumpTree(scene);
    EXPECT_NE(dump.find("engine::Scene \"root\""), std::string::npos) << dump;
    // The tag, position and hidden flag single out m2, as m1 has the same type and name but keeps
    // the defaults.
    EXPECT_NE(dump.find("  engine::(anonymous namespace)::Marker \"m\" tag=7 z=0 pos=(3,4) hidden running"),
              std::string::npos)
        << dump;
}

TEST_F(HarnessScene, TapNodeHitsTheCentreAndDragMovesOverFrames) {
    Node* n = add(Node::create(), "n", scene);
    n->setContentSize({100, 50});
    n->setPosition(200, 300);
    n->setScale(2);
    std::vector<Vec2> seen;
    std::vector<int> frames;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back(t->getLocation());
        frames.push_back(h.frame());
        return true;
    };
    // Moves and releases share one handler, so a release appears as one more entry at the last
    // point.
    l->onTouchMoved = l->onTouchEnded = [&](Touch* t, Event*) {
        seen.push_back(t->getLocation());
        frames.push_back(h.frame());
    };
    // The listener is tied to the node, but its callback accepts a touch anywhere, so the drags
    // below are seen though they start outside the node.
    EventDispatcher::instance().addListener(l, n);

    h.tapNode(n);
    // The scaled node is 200 by 100 with its corner at (200,300), which puts the centre at
    // (300,350). The two entries are the press and the release.
    EXPECT_EQ(seen, (std::vector<Vec2>{{300, 350}, {300, 350}}));

    seen.clear();
    frames.clear();
    h.drag({0, 0}, {30, 60}, 3);
    EXPECT_EQ(seen, (std::vector<Vec2>{{0, 0}, {10, 20}, {20, 40}, {30, 60}, {30, 60}}));
    // SetUp ran frame 1, and the press falls in it. Each of the three moves takes a frame, and the
    // release shares frame 4 with the last move.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 4}));

    seen.clear();
    // The path is 20 long and lasts four frames, so each move covers 5 and the second lands
    // exactly on the corner.
    h.dragPath({{0, 0}, {10, 0}, {10, 10}}, 4.0 / 60, false);
    EXPECT_EQ(seen, (std::vector<Vec2>{{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}}));
    EXPECT_NE(EventDispatcher::instance().findTouch(0), nullptr) << "not released";
    EXPECT_TRUE(h.touchCancel(0));
    // The first cancel removed touch 0, so there is nothing left to cancel.
    EXPECT_FALSE(h.touchCancel(0));
}

TEST_F(HarnessScene, LiveCountsAndPool) {
    int before = Harness::liveCount("engine::(anonymous namespace)::Marker");
    // Added to no parent, so only the pool holds it and draining the pool destroys it.
    Marker::create();
    EXPECT_EQ(Harness::liveCount("engine::(anonymous namespace)::Marker"), before + 1);
    EXPECT_GE(Harness::poolSize(), 1u);
    Harness::drainPool();
    EXPECT_EQ(Harness::poolSize(), 0u);
    EXPECT_EQ(Harness::liveCount("engine::(anonymous namespace)::Marker"), before);
    EXPECT_EQ(Harness::liveCounts()["engine::Scene"], 1);
}

}  // namespace
}  // namespace engine
