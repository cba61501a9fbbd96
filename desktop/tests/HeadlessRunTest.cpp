// The headless run in-process, with the placeholder application made
// directly (no JVM): scripts reach the game as engine events, shots and the
// contact sheet are written at the frame size, the autoplay tells a road not
// built yet from a failure.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Autoplay.h"
#include "GameSession.h"
#include "HeadlessHost.h"
#include "HeadlessRunner.h"
#include "PlaceholderApplication.h"
#include "engine/base/Platform.h"
#include "engine/events/Device.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerAcceleration.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/render/Image.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/testing/Harness.h"

namespace fs = std::filesystem;

namespace {

bool startPlaceholder(std::string&) {
    // An application that already exists is kept, and a new one is made only when there is none.
    // Nothing here can fail, so the error text stays untouched.
    if (!engine::Application::instance()) new desktop::PlaceholderApplication;
    return true;
}

class HeadlessRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name together keep tests that run side by side out of each
        // other's folders.
        dir_ = fs::temp_directory_path() / ("desktop-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are used again, so a folder left by an earlier run that broke off could bear
        // this name; its old shots would upset the checks on which files exist.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        options_.frameWidth = 320;
        options_.frameHeight = 240;
        options_.headless = true;
        // The data and shots folders are only named here, not made: the tests check that a run
        // makes them, or that a refused script leaves the shots folder unmade.
        options_.dataDir = (dir_ / "data").string();
        options_.shotsDir = (dir_ / "shots").string();
        options_.assetsDir = dir_.string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Both streams gather text over the whole test, so after a second run they still hold what the
    // first one wrote.
    int run() { return desktop::runHeadless(options_, startPlaceholder, out_, err_); }
    void writeScript(const std::string& text) {
        options_.scriptFile = (dir_ / "script.txt").string();
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before run() reads it.
        std::ofstream(options_.scriptFile) << text;
    }
    // The PNG's size, or (0, 0) when it cannot be read.
    static std::pair<int, int> pngSize(const fs::path& path) {
        engine::Image* image = engine::Image::loadFile(path.string());
        return image ? std::pair{image->width(), image->height()} : std::pair{0, 0};
    }

    // As a member it is built before SetUp and the test body, so the listeners a test adds before
    // its run belong to this engine.
    engine::Harness harness_;  // a fresh engine for each test
    fs::path dir_;
    desktop::HostOptions options_;
    std::ostringstream out_, err_;
};

}  // namespace

TEST_F(HeadlessRun, AScriptReachesTheGameAndWritesShots) {
    std::vector<std::string> touches;
    std::vector<int> keys;
    std::vector<double> readings;
    auto* touchListener = engine::EventListenerTouchOneByOne::create();
    auto record = [&touches](const char* phase, engine::Touch* t) {
        touches.push_back(std::string(phase) + " " + std::to_string(int(t->getLocation().x)) + "," +
                          std::to_string(int(t->getLocation().y)));
    };
    // The comma records the touch first and then returns true, the answer that claims it, so that
    // its moves and its end come to this listener too.
    touchListener->onTouchBegan = [&](engine::Touch* t, engine::Event*) { return record("began", t), true; };
    touchListener->onTouchMoved = [&](engine::Touch* t, engine::Event*) { record("moved", t); };
    touchListener->onTouchEnded = [&](engine::Touch* t, engine::Event*) { record("ended", t); };
    auto* keyListener = engine::EventListenerKeyboard::create();
    keyListener->onKeyPressed = [&](int code, engine::Event*) { keys.push_back(code); };
    // A release is stored as the negative code, so one list shows both the key and the order: a
    // back press gives 6, then -6.
    keyListener->onKeyReleased = [&](int code, engine::Event*) { keys.push_back(-code); };
    auto* tiltListener = engine::EventListenerAcceleration::create(
        [&](engine::Acceleration* a, engine::Event*) { readings.push_back(a->x); });
    // The listeners are in place before run() starts the game, so the start must leave them
    // registered for the script's input to be seen.
    engine::EventDispatcher& dispatcher = engine::EventDispatcher::instance();
    dispatcher.addListener(touchListener, -1);
    dispatcher.addListener(keyListener, -1);
    dispatcher.addListener(tiltListener, -1);
    engine::Device::setAccelerometerEnabled(true);

    writeScript(
        "shot first\n"
        "tap 100 120\n"
        "drag 10 10 50 60 0.05\n"
        "back\n"
        "tilt 0.5 0.05\n"
        "wait 0.5\n"
        "shot second\n");
    ASSERT_EQ(run(), 0) << err_.str();

    // The drag's 0.05 s are three frames at 60 a second, so each frame moves a third of the way: x
    // goes 10, 23.3, 36.7, 50 and y goes 10, 26.7, 43.3, 60. The cast to int in the recorder cuts
    // these to 23,26 and 36,43. The tap has no move between its began and ended.
    EXPECT_EQ(touches,
              (std::vector<std::string>{"began 100,120", "ended 100,120", "began 10,10", "moved 23,26",
                                        "moved 36,43", "moved 50,60", "ended 50,60"}));
    EXPECT_EQ(keys, (std::vector<int>{6, -6}));
    // Tilting for 0.05 s gives one reading in each of three frames, then a last reading of 0 that
    // puts the device level again.
    EXPECT_EQ(readings, (std::vector<double>{0.5, 0.5, 0.5, 0}));
    EXPECT_NE(out_.str().find("step 1/7 (line 1): shot first: ok\n"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("step 5/7 (line 5): tilt 0.5 0.05: ok\n"), std::string::npos);

    const fs::path shots = options_.shotsDir;
    EXPECT_EQ(pngSize(shots / "first.png"), std::pair(320, 240));
    EXPECT_EQ(pngSize(shots / "second.png"), std::pair(320, 240));
    // Two 320 x 240 cells side by side, 8 pixels around and between.
    EXPECT_EQ(pngSize(shots / "contact-sheet.png"), std::pair(664, 256));
    EXPECT_TRUE(fs::is_directory(options_.dataDir)) << "the writable folder is made";
}

TEST_F(HeadlessRun, FingerLinesReachTheGameWithTheirIds) {
    std::vector<std::string> touches;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    auto record = [&touches](const char* phase, engine::Touch* t) {
        touches.push_back(std::string(phase) + " " + std::to_string(t->getID()) + " " +
                          std::to_string(int(t->getLocation().x)) + "," +
                          std::to_string(int(t->getLocation().y)));
    };
    listener->onTouchBegan = [&](engine::Touch* t, engine::Event*) { return record("began", t), true; };
    listener->onTouchMoved = [&](engine::Touch* t, engine::Event*) { record("moved", t); };
    listener->onTouchEnded = [&](engine::Touch* t, engine::Event*) { record("ended", t); };
    listener->onTouchCancelled = [&](engine::Touch* t, engine::Event*) { record("cancelled", t); };
    engine::EventDispatcher::instance().addListener(listener, -1);

    // Fingers 0 and 2 are down together and their lines are mixed, so a mistaken id would show.
    // Finger 0 is lifted before the tap, which uses id 0 itself. Finger 3 is still down when the
    // game goes to the background.
    writeScript(
        "down 0 10 20\n"
        "down 2 100 100\n"
        "move 2 110 90\n"
        "move 0 15 25\n"
        "cancel 2\n"
        "up 0 16 26\n"
        "tap 5 5\n"
        "down 3 7 7\n"
        "background\n"
        "foreground\n");
    ASSERT_EQ(run(), 0) << err_.str();
    // A cancel line names no place, so finger 2 is cancelled where it last was, at 110,90, while
    // finger 0 ends at the place its up line gives. Going to the background cancels finger 3, and
    // coming back brings no touch.
    EXPECT_EQ(touches,
              (std::vector<std::string>{"began 0 10,20", "began 2 100,100", "moved 2 110,90", "moved 0 15,25",
                                        "cancelled 2 110,90", "ended 0 16,26", "began 0 5,5", "ended 0 5,5",
                                        "began 3 7,7", "cancelled 3 7,7"}));
    EXPECT_NE(out_.str().find("step 5/10 (line 5): cancel 2: ok\n"), std::string::npos) << out_.str();
}

TEST_F(HeadlessRun, QuittingThroughTheExitQuestionStopsTheScriptWithItsOwnCode) {
    // Stands in for the home screen's yes: the game ends the director and the process.
    auto* yes = engine::EventListenerTouchOneByOne::create();
    yes->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    yes->onTouchEnded = [](engine::Touch*, engine::Event*) {
        // In a headless run this must not end the test process: control comes back, and the runner
        // finds out that the game has quit.
        engine::Director::instance().end();
        engine::platform::exitProcess(0);
    };
    engine::EventDispatcher::instance().addListener(yes, -1);
    writeScript(
        "shot before\n"
        "tap 10 10\n"
        "shot after\n");
    // The game asked for exit code 0, yet the run returns its own status, so a caller can tell a
    // script cut short by the game from one played to its end.
    EXPECT_EQ(run(), desktop::HeadlessRunner::kQuitStatus) << err_.str();
    EXPECT_NE(out_.str().find("step 2/3 (line 2): tap 10 10: the game quit through its exit question; the "
                              "script stops here\n"),
              std::string::npos)
        << out_.str();
    EXPECT_EQ(out_.str().find("step 3/3"), std::string::npos) << "no step after it";
    // Quitting is reported among the steps and not as an error.
    EXPECT_EQ(err_.str(), "");
    const fs::path shots = options_.shotsDir;
    EXPECT_FALSE(fs::exists(shots / "after.png"));
    // The sheet is still written after a quit. One cell with 8 pixels around it makes 8 + 320 + 8
    // by 8 + 240 + 8.
    EXPECT_EQ(pngSize(shots / "contact-sheet.png"), std::pair(336, 256)) << "the one shot so far";
}

TEST_F(HeadlessRun, ABadScriptStopsBeforeTheGameStarts) {
    // The first line is good, so this also shows that the whole script is read before any step is
    // played.
    writeScript("wait 1\nfly 3\n");
    EXPECT_EQ(run(), 2);
    // The message names the file and the line, and status 2 stands for a script that cannot be
    // used, be it a bad line or, below, a missing file.
    EXPECT_NE(err_.str().find("script.txt: line 2: unknown command \"fly\""), std::string::npos)
        << err_.str();
    EXPECT_FALSE(fs::exists(options_.shotsDir));

    options_.scriptFile = (dir_ / "missing.txt").string();
    EXPECT_EQ(run(), 2);
    // The first run's message is still in the stream, so this looks for words that belong to the
    // missing file.
    EXPECT_NE(err_.str().find("cannot read the script"), std::string::npos);
}

TEST_F(HeadlessRun, AShotsFolderThatCannotBeMadeFails) {
    // A plain file stands where the parent folder would have to be. That stops the folder from
    // being made whatever rights the user has, which a write-protected folder would not do for
    // root.
    std::ofstream(dir_ / "file") << "x";
    options_.shotsDir = (dir_ / "file" / "shots").string();
    writeScript("shot a\n");
    // The script itself is good, so the status is 1 and not the 2 of an unusable script.
    EXPECT_EQ(run(), 1);
    EXPECT_NE(err_.str().find("cannot make the shots folder"), std::string::npos) << err_.str();
}

TEST_F(HeadlessRun, TheAutoplayWithoutAGameIsNotBuiltYetNotAFailure) {
    // With neither a script nor a road set, the run falls back to the autoplay of the pancake
    // road. Stopping at the placeholder counts as success, so the status is 0.
    EXPECT_EQ(run(), 0) << err_.str();
    EXPECT_NE(out_.str().find("the pancake road not built yet, stopped at no game yet"), std::string::npos)
        << out_.str();
    // The place where the road stopped gets a shot, named after it with hyphens for the spaces,
    // and the sheet holds that one shot.
    EXPECT_EQ(pngSize(fs::path(options_.shotsDir) / "no-game-yet.png"), std::pair(320, 240));
    EXPECT_EQ(pngSize(fs::path(options_.shotsDir) / "contact-sheet.png"), std::pair(336, 256));
}

TEST_F(HeadlessRun, ARoadTellsPlayedNotBuiltAndFailed) {
    // The session and the runner are set up by hand here, since playRoad needs the runner and its
    // outcome says more than the exit status of run().
    desktop::GameSession session;
    desktop::GameSession::Setup setup{320, 240, dir_.string(), options_.dataDir, true, ""};
    std::string error;
    ASSERT_TRUE(session.start(setup, startPlaceholder, error)) << error;
    desktop::HeadlessRunner runner(session, options_.shotsDir, 320, 240, out_);
    ASSERT_TRUE(runner.prepare(error));
    using desktop::RoadMove;
    using Outcome = desktop::RoadOutcome::Kind;
    // The placeholder screen has a node of the first name and none of the second, so one move can
    // be played and the other must run out of time.
    const RoadMove tapText{RoadMove::Kind::TapNode, "no game yet text", "", 0, 0};
    const RoadMove tapMissing{RoadMove::Kind::TapNode, "btn_missing", "", 0, 0};
    struct Case {
        const char* what;
        desktop::RoadStep step;
        Outcome outcome;
        // Compared as the start of the outcome's message only, so an empty text accepts any
        // message.
        std::string message;
    };
    // The flag after a step's name says whether its screen is built. The same absent PancakeStep9
    // gives NotBuiltYet with false and Failed with true. Then come the name or class to wait for
    // and the longest wait in seconds, kept at 0.1 where the screen never comes. A step without
    // moves is NotBuiltYet even though its screen is there.
    const Case cases[] = {
        {"found by name and played",
         {"text", true, "no game yet text", 1, {tapText}},
         Outcome::Played,
         "the road was played to the end"},
        {"found by class name", {"layer", true, "ColorLayer", 1, {tapText}}, Outcome::Played, ""},
        {"a screen not built yet",
         {"later", false, "PancakeStep9", 0.1, {tapText}},
         Outcome::NotBuiltYet,
         "later: the screen never came (no \"PancakeStep9\" after 0.1 s)"},
        {"a built screen that never comes",
         {"gone", true, "PancakeStep9", 0.1, {tapText}},
         Outcome::Failed,
         "gone: the screen never came"},
        {"a node a move needs is missing",
         {"moves", true, "ColorLayer", 1, {tapMissing}},
         Outcome::Failed,
         "moves: tap \"btn_missing\": no node \"btn_missing\" after 3 s"},
        {"moves not filled in yet",
         {"empty", false, "ColorLayer", 1, {}},
         Outcome::NotBuiltYet,
         "empty: its moves are not filled in yet"},
    };
    for (const Case& c : cases) {
        // Each case is a road of one step, played on the same running game, so a road that failed
        // must leave the runner fit for the next one.
        const desktop::RoadOutcome outcome = desktop::playRoad(runner, {c.step});
        EXPECT_EQ(outcome.kind, c.outcome) << c.what;
        EXPECT_EQ(outcome.message.rfind(c.message, 0), 0u) << c.what << ": " << outcome.message;
    }
    EXPECT_TRUE(fs::exists(fs::path(options_.shotsDir) / "01-text.png"));
}

// The window shows each frame the moves make, once, after it is made.
TEST_F(HeadlessRun, TheAfterFrameHookFollowsEveryFrame) {
    desktop::GameSession session;
    const desktop::GameSession::Setup setup =
        desktop::GameSession::Setup::headless(320, 240, dir_.string(), options_.dataDir);
    std::string error;
    ASSERT_TRUE(session.start(setup, startPlaceholder, error)) << error;
    desktop::HeadlessRunner runner(session, options_.shotsDir, 320, 240, out_);
    std::vector<uint64_t> seen;
    // The hook notes the frame count at the moment it is called, which shows both how often it
    // runs and whether the frame was already counted.
    runner.setAfterFrame([&seen] { seen.push_back(engine::Director::instance().frameCount()); });
    // Read after the start, because the count need not be 0 by then.
    const uint64_t first = engine::Director::instance().frameCount();
    runner.tap({10, 10});
    runner.advance(0.5);
    runner.back();
    // The tap and the back press take two frames each, and half a second at 60 frames a second
    // takes 30, so 34 calls are expected. The check stops the test on a mismatch.
    ASSERT_EQ(seen.size(), 2u + 30u + 2u);
    // The first call must see first + 1, so the hook runs after its frame is counted; steps of
    // exactly one rule out a frame shown twice or passed over.
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], first + i + 1) << i;
}

// A road monkey whose road never reaches its step (no game yet) fails with
// the reason, and plays no move.
TEST_F(HeadlessRun, ARoadMonkeyThatNeverReachesItsStepFails) {
    options_.road = "egg";
    options_.home = "menu";
    options_.monkeySeed = 3;
    // Step 1 is the start-up, whose screen the placeholder never shows, so step 2 is out of reach.
    options_.monkeyStep = 2;
    // Unlike the plain autoplay without a game, which returns 0, a monkey that cannot reach its
    // step fails the run, since its burst has tested nothing.
    EXPECT_EQ(run(), 1);
    EXPECT_NE(out_.str().find("monkey: # the road did not reach step 2: start-up: the screen never came"),
              std::string::npos)
        << out_.str();
}
