/*
 * Drives the engine's runtime services through a Harness and checks what happens to sound,
 * settings, HTTP and URL opening when the application goes to the background, comes back or ends.
 * The services are singletons that outlive a test, so the fixture points them at a temporary
 * directory of its own before the harness starts and resets them afterwards. A test changes a
 * service directly, moves the harness on, and reads the state back from the same singleton.
 */
#include "engine/runtime/EngineServices.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlOpener.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Records what the game's hooks saw of the engine's duties.
struct RecordingApp : Application {
    std::vector<std::string> seen;
    unsigned loopId = 0;
    bool onLaunch() override { return true; }
    void onEnterBackground() override { seen.push_back(std::string("background, effect ") + stateName()); }
    void onEnterForeground() override { seen.push_back(std::string("foreground, effect ") + stateName()); }
    // Asks the audio engine at the moment the hook runs, so the recorded text tells whether the
    // pause or resume had already reached the effect. Any state other than Playing reads as
    // "paused".
    const char* stateName() const {
        return AudioEngine::getInstance().effectState(loopId) == AudioState::Playing ? "playing" : "paused";
    }
};

class EngineServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's directories.
        dir_ = fs::temp_directory_path() / ("services-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "assets");
        std::ofstream(dir_ / "assets" / "fry.mp3") << "sound";
        FileUtils::getInstance().setAssetRoot((dir_ / "assets").string());
        FileUtils::getInstance().setWritablePath((dir_ / "data").string());
        // Must follow setWritablePath, so that values kept in memory from the test before are
        // replaced by what the new directory holds.
        Settings::getInstance().reloadFromDisk();
        // A recording measures effects (1 s each) where silence would end them at once.
        AudioEngine::getInstance().setBackend(std::make_unique<RecordingAudioBackend>());
        AudioEngine::getInstance().resetForTests();
        HttpClient::getInstance().resetForTests();
        UrlOpener::getInstance().resetForTests();
        harness_.start();
    }
    void TearDown() override {
        harness_.start();
        HttpClient::getInstance().resetForTests();
        AudioEngine::getInstance().resetForTests();
        FileUtils::getInstance().resetForTests();
        // Comes after the paths are reset, so the settings no longer reflect the directory that is
        // about to be deleted.
        Settings::getInstance().reloadFromDisk();
        fs::remove_all(dir_);
    }

    Harness harness_;
    fs::path dir_;
};

TEST_F(EngineServicesTest, BackgroundRunsTheGameHookFirstAndForegroundLast) {
    RecordingApp app;
    // The effect loops, so it cannot run out by itself between the two switches and be mistaken
    // for a paused one.
    app.loopId = AudioEngine::getInstance().playEffect("fry.mp3", true);
    ASSERT_NE(app.loopId, 0u);
    // Gives the flush something to write; the dirty flag and the file are checked after the
    // switch.
    Settings::getInstance().setBool("BgMusic", false);

    harness_.enterBackground();
    EXPECT_EQ(AudioEngine::getInstance().effectState(app.loopId), AudioState::Paused);
    EXPECT_FALSE(Settings::getInstance().isDirty()) << "the settings are flushed on the way out";
    EXPECT_TRUE(fs::exists(Settings::filePath()));

    harness_.enterForeground();
    EXPECT_EQ(AudioEngine::getInstance().effectState(app.loopId), AudioState::Playing);
    // The effect is paused once enterBackground() returns, yet the hook saw it playing, so the
    // hook ran before the pause. On the way back the hook again sees it playing, so the resume
    // came first.
    EXPECT_EQ(app.seen,
              (std::vector<std::string>{"background, effect playing", "foreground, effect playing"}));
}

TEST_F(EngineServicesTest, EffectsEndOnTheFrameClock) {
    unsigned id = AudioEngine::getInstance().playEffect("fry.mp3");
    harness_.advance(0.5);
    EXPECT_EQ(AudioEngine::getInstance().effectState(id), AudioState::Playing);
    // Time is counted in harness time, not by the wall clock: 0.5 + 0.6 passes the end without any
    // sleeping.
    harness_.advance(0.6);
    EXPECT_NE(AudioEngine::getInstance().effectState(id), AudioState::Playing)
        << "a 1 s effect is over after 1.1 s";
}

TEST_F(EngineServicesTest, DirectorEndShutsHttpDownAndFlushes) {
    Director::instance().runScene(Scene::create());
    harness_.step();
    Settings::getInstance().setInt("curentUnlockStep", 2);
    // The shutdown is checked only after one more step, since end() is carried out by the frame
    // loop.
    Director::instance().end();
    harness_.step();
    EXPECT_TRUE(Director::instance().isEnded());
    EXPECT_TRUE(HttpClient::getInstance().isShutDown());
    EXPECT_FALSE(Settings::getInstance().isDirty());
}

TEST_F(EngineServicesTest, OpenUrlGoesToTheOpenerAndRefusesOtherSchemes) {
    RecordingApp app;
    EXPECT_TRUE(app.openURL("https://example.org/privacy"));
    EXPECT_FALSE(app.openURL("file:///etc/passwd"));
    // The list holds the accepted address alone, so a refused one is not recorded as opened.
    EXPECT_EQ(UrlOpener::getInstance().openedUrls(), std::vector<std::string>{"https://example.org/privacy"});
}

}  // namespace
}  // namespace engine
