// Timers and per-frame updates: first firing, catch-up, re-scheduling,
// removal inside a callback, pauses, destroyed targets, the main-thread queue.

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Stage.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/MainThreadHandoff.h"

using namespace engine;
using engine::testing_support::Stage;

namespace {

struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    float dt;
    int frames;
    std::vector<int> firingFrames;  // frame numbers (1-based) of each firing
    std::vector<float> firingDts;   // the dt each firing received
};

class TimerFirings : public Stage, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerFirings, FireAtTheFramesTheRulesGive) {
    const TimerCase& c = GetParam();
    Node* n = addNode();
    std::vector<int> frames;
    std::vector<float> dts;
    int frame = 0;
    n->schedule([&](float dt) { frames.push_back(frame), dts.push_back(dt); }, "t", c.interval, c.repeat,
                c.delay);
    for (frame = 1; frame <= c.frames; ++frame) tick(c.dt);
    EXPECT_EQ(frames, c.firingFrames);
    EXPECT_EQ(dts, c.firingDts);
}

constexpr unsigned kEndless = Scheduler::kRepeatForever;

INSTANTIATE_TEST_SUITE_P(
    Table, TimerFirings,
    ::testing::Values(
        // The first firing comes after one full interval.
        TimerCase{"Interval", 0.5f, kEndless, 0, 0.25f, 6, {2, 4, 6}, {0.5f, 0.5f, 0.5f}},
        // Interval 0 fires every tick from the next, with the tick's dt.
        TimerCase{"EveryTick", 0, kEndless, 0, 0.1f, 3, {1, 2, 3}, {0.1f, 0.1f, 0.1f}},
        // The delay comes first and is passed as dt; then whole intervals.
        TimerCase{"Delayed", 0.5f, kEndless, 1.0f, 0.25f, 8, {4, 6, 8}, {1.0f, 0.5f, 0.5f}},
        // repeat = firings after the first.
        TimerCase{"Repeat", 0.1f, 2, 0, 0.1f, 6, {1, 2, 3}, {0.1f, 0.1f, 0.1f}},
        TimerCase{"Once", 0, 0, 0.5f, 0.2f, 6, {3}, {0.5f}},
        // A long tick fires once per whole interval.
        TimerCase{"CatchUp", 0.1f, kEndless, 0, 0.35f, 1, {1, 1, 1}, {0.1f, 0.1f, 0.1f}},
        // 1/60 s frames reach 4.0 s within tolerance at frame 240.
        TimerCase{"Tolerance", 4.0f, 0, 0, 1.0f / 60, 241, {240}, {4.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Stage, AnIntervalFarBelowATickFiresABoundedNumberOfTimes) {
    Node* n = addNode();
    long fired = 0;
    n->schedule([&](float) { ++fired; }, "tiny", 1e-9f);
    tick(1.0f / 60);  // 16.7 million intervals in this tick
    EXPECT_EQ(fired, 1000);
    tick(1.0f / 60);  // the time beyond the bound is not carried into the next tick
    EXPECT_EQ(fired, 2000);
    // Below the bound, every whole interval of a long tick still fires.
    long halves = 0;
    n->schedule([&](float) { ++halves; }, "halves", 0.5f);
    tick(100.0f);
    EXPECT_EQ(halves, 200);
}

TEST_F(Stage, RescheduleRestartsWithTheNewParameters) {
    Node* n = addNode();
    int fired = 0;
    n->schedule([&](float) { ++fired; }, "t", 1.0f);
    ticks(3, 0.25f);
    n->schedule([&](float) { fired += 10; }, "t", 0.5f);  // one entry, elapsed back to 0
    EXPECT_EQ(Scheduler::instance().timerCountForTarget(n), 1);
    tick(0.25f);
    EXPECT_EQ(fired, 0);
    tick(0.25f);
    EXPECT_EQ(fired, 10);
}

TEST_F(Stage, UnscheduleOrRescheduleInsideItsOwnCallbackEndsTheCatchUp) {
    Node* n = addNode();
    int gone = 0, restarted = 0;
    n->schedule([&](float) { ++gone, n->unschedule("gone"); }, "gone", 0.1f);
    n->schedule([&](float) { ++restarted, n->schedule([&](float) { restarted += 100; }, "again", 0.1f); },
                "again", 0.1f);
    tick(0.5f);
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(restarted, 1);
    EXPECT_FALSE(n->isScheduled("gone"));
    tick(0.1f);
    EXPECT_EQ(restarted, 101);
}

TEST_F(Stage, TimerAddedDuringATickFiresInALaterOne) {
    Node* n = addNode();
    int late = 0;
    n->schedule([&](float) { n->schedule([&](float) { ++late; }, "late", 0); }, "first", 0, 0, 0);
    tick();
    EXPECT_EQ(late, 0);
    tick();
    EXPECT_EQ(late, 1);
}

TEST_F(Stage, OneShotScheduledByAnActionRunsInTheFollowingTick) {
    // A closing animation whose last step schedules the closing call: the call
    // comes one frame after the animation ends, never in the same tick.
    Node* n = addNode();
    int frame = 0, endedAt = 0, calledAt = 0;
    n->runAction(Sequence::create(ScaleTo::create(0.05f, 0), CallBack::create([&] {
                                      endedAt = frame;
                                      n->scheduleOnce([&](float) { calledAt = frame; }, "end", 0);
                                  })));
    for (frame = 1; frame <= 6; ++frame) tick();
    EXPECT_EQ(endedAt, 3);
    EXPECT_EQ(calledAt, 4);
}

TEST_F(Stage, TimersFollowPauseAndStageAndAccumulateNothingWhilePaused) {
    Node* n = addNode();
    int fired = 0;
    n->schedule([&](float) { ++fired; }, "t", 1.0f);
    tick(0.5f);
    n->pause();
    ticks(4, 0.5f);
    n->retain();
    n->removeFromParent(false);
    root->addChild(n);  // re-entering does not undo the explicit pause
    n->release();
    tick(0.5f);
    EXPECT_EQ(fired, 0);
    n->resume();
    tick(0.5f);
    EXPECT_EQ(fired, 1);  // resumed where it stopped: 0.5 + 0.5
    n->retain();
    n->removeFromParent(false);
    ticks(4, 0.5f);
    EXPECT_EQ(fired, 1);
    root->addChild(n);
    n->release();
    tick(1.0f);
    EXPECT_EQ(fired, 2);
    n->removeFromParent();  // cleanup unschedules
    EXPECT_EQ(Scheduler::instance().timerCountForTarget(n), 0);
}

struct Plain : Ref {
    Plain() = default;
};

TEST_F(Stage, DestroyedRefTargetLosesItsTimers) {
    Scheduler& s = Scheduler::instance();
    auto* a = new Plain;
    int fired = 0;
    for (const char* key : {"tick", "other", "third"})
        s.schedule([&](float) { ++fired; }, a, 0, Scheduler::kRepeatForever, 0, false, key);
    tick();
    EXPECT_EQ(fired, 3);
    const void* gone = a;
    a->release();  // forgotten timers: they must never fire into freed memory
    EXPECT_EQ(s.timerCountForTarget(gone), 0);
    tick();
    EXPECT_EQ(fired, 3);

    // A callback that drops the last reference to its own target.
    auto* b = new Plain;
    s.schedule([&](float) { ++fired, b->release(); }, b, 0.1f, Scheduler::kRepeatForever, 0, false, "self");
    tick(0.35f);  // the catch-up ends with the target
    EXPECT_EQ(fired, 4);
    tick(0.35f);
    EXPECT_EQ(fired, 4);
}

TEST_F(Stage, RawTargetsPauseAndResume) {
    Scheduler& s = Scheduler::instance();
    int owner = 0, fired = 0;
    s.schedule([&](float) { ++fired; }, &owner, 0, Scheduler::kRepeatForever, 0, true, "raw");
    tick();
    EXPECT_TRUE(s.isTargetPaused(&owner));
    EXPECT_EQ(fired, 0);
    s.resumeTarget(&owner);
    tick();
    EXPECT_EQ(fired, 1);
    s.unscheduleAllForTarget(&owner);
    tick();
    EXPECT_EQ(fired, 1);
}

struct Updater : Node {
    Updater(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void update(float) override { log_.push_back(name_); }
    std::vector<std::string>& log_;
    std::string name_;
};

TEST_F(Stage, PerFrameUpdatesRunByPriorityThenSchedulingOrderBeforeTimers) {
    std::vector<std::string> order;
    auto add = [&](const char* name, int priority) {
        auto* u = new Updater(order, name);
        u->autorelease();
        root->addChild(u);
        u->scheduleUpdate(priority);
        return u;
    };
    add("zero-a", 0);
    add("plus", 5);
    Updater* late = add("zero-b", 0);
    add("minus", -3);
    late->scheduleUpdate(0);  // scheduling again keeps one entry
    root->schedule([&](float) { order.push_back("timer"); }, "timer", 0);
    tick();
    EXPECT_EQ(order, (std::vector<std::string>{"minus", "zero-a", "zero-b", "plus", "timer"}));
    late->unscheduleUpdate();
    order.clear();
    tick();
    EXPECT_EQ(order, (std::vector<std::string>{"minus", "zero-a", "plus", "timer"}));
}

TEST_F(Stage, MainThreadQueueRunsTasksInOrderAtTheNextTick) {
    Scheduler& s = Scheduler::instance();
    std::vector<int> ran;
    std::atomic<bool> otherIsMain{true};
    std::thread worker([&] {
        otherIsMain = s.isMainThread();
        s.performInMainThread([&] { ran.push_back(1); });
        s.postToMainThread([&] {
            ran.push_back(2);
            s.performInMainThread([&] { ran.push_back(3); });  // posted while the queue runs: next tick
        });
    });
    worker.join();
    EXPECT_FALSE(otherIsMain);
    EXPECT_TRUE(ran.empty());
    tick();
    EXPECT_TRUE(s.isMainThread());
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    tick();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(Stage, InstalledHandoffPostsFromOtherThreadsAndRunsAtOnceOnTheMainOne) {
    Scheduler::installMainThreadHandoff();
    std::vector<std::string> ran;
    EXPECT_TRUE(platform::runOnMainThread([&] { ran.push_back("main"); }));
    bool ranOnWorker = true;
    std::thread worker([&] { ranOnWorker = platform::runOnMainThread([&] { ran.push_back("worker"); }); });
    worker.join();
    EXPECT_FALSE(ranOnWorker);
    EXPECT_EQ(ran, std::vector<std::string>{"main"});
    tick();
    EXPECT_EQ(ran, (std::vector<std::string>{"main", "worker"}));
    platform::setMainThreadPoster(nullptr);
    platform::setMainThreadCheck(nullptr);
}

}  // namespace
