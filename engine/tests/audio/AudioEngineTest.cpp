/*
 * Checks what the audio engine tells its backend, and when, without playing a sound. The engine is
 * one shared object, so the fixture gives each test a fresh recording backend and resets the
 * engine before and after it. Most tests call the engine, some move time on by hand through
 * update, and then compare the engine's own state with the calls and states the backend holds. The
 * sound files are created on disk first, since playing a name that finds no file fails.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Sound files under a temporary asset root, the recording backend, a fresh engine.
class AudioEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps the folders of test processes running at the same time apart.
        root_ = fs::temp_directory_path() / ("audio-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "juice/sound/sound");
        for (const char* name :
             {"bg_music.mp3", "Happy Day.mp3", "fry.mp3", "next page.mp3", "sound/drink.mp3"}) {
            // The text mp3 is content enough: the tests need these files to be found, not decoded.
            std::ofstream(root_ / "juice/sound" / name) << "mp3";
        }
        FileUtils::getInstance().setAssetRoot(root_.string());
        FileUtils::getInstance().setSearchPaths({"juice/sound"});
        audio().setBackend(std::make_unique<RecordingAudioBackend>(RecordingAudioBackend::kEveryCall));
        audio().resetForTests();
        // Cleared last, so that nothing logged during the setup can satisfy a later contains
        // check.
        LogSink::instance().clear();
    }
    void TearDown() override {
        audio().resetForTests();
        FileUtils::getInstance().resetForTests();
        fs::remove_all(root_);
    }
    static AudioEngine& audio() { return AudioEngine::getInstance(); }
    // The cast is unchecked, so this may be called only while a RecordingAudioBackend is
    // installed.
    static RecordingAudioBackend& rec() { return static_cast<RecordingAudioBackend&>(audio().backend()); }
    static void ticks(int n) {
        // Sixty steps make one second of engine time.
        for (int i = 0; i < n; ++i) audio().update(1.0 / 60);
    }

    fs::path root_;
};

TEST_F(AudioEngineTest, MusicPlayRestartsAndStates) {
    audio().playMusic("bg_music.mp3", true);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(rec().musicName(), "bg_music.mp3");
    EXPECT_TRUE(rec().musicLoop());

    // The same name again stops and starts from the beginning.
    audio().playMusic("bg_music.mp3", true);
    audio().playMusic("Happy Day.mp3", false);
    EXPECT_EQ(rec().operations(),
              (std::vector<std::string>{"playMusic", "stopMusic", "playMusic", "stopMusic", "playMusic"}));
    EXPECT_EQ(rec().musicName(), "Happy Day.mp3");

    audio().resumeMusic();  // not paused: ignored
    audio().pauseMusic();
    audio().pauseMusic();  // already paused: ignored
    EXPECT_EQ(audio().musicState(), AudioState::Paused);
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().resumeMusic();
    audio().rewindMusic();
    audio().stopMusic();
    audio().stopMusic();
    audio().pauseMusic();
    audio().rewindMusic();
    std::vector<std::string> ops = rec().operations();
    // The first five operations were compared above. The nine calls since then leave just four:
    // resuming music that plays, pausing it twice, and stopping, pausing or rewinding stopped
    // music do not reach the backend.
    EXPECT_EQ(std::vector<std::string>(ops.begin() + 5, ops.end()),
              (std::vector<std::string>{"pauseMusic", "resumeMusic", "rewindMusic", "stopMusic"}));
    EXPECT_EQ(rec().musicState(), AudioState::Stopped);

    audio().playMusic("bg_music.mp3");
    // The playing music is stopped even though its successor cannot be found, so a failed play
    // ends in silence and not in the old tune.
    audio().playMusic("missing.mp3");
    EXPECT_EQ(audio().musicState(), AudioState::Stopped);
    EXPECT_EQ(rec().musicState(), AudioState::Stopped) << "the old music is stopped";
    EXPECT_TRUE(LogSink::instance().contains("audio: playMusic failed: missing.mp3"));
}

TEST_F(AudioEngineTest, EffectIdsAndIgnoredIds) {
    unsigned a = audio().playEffect("fry.mp3", true);
    unsigned b = audio().playEffect("sound/drink.mp3", false, 1.5f, -0.5f, 0.25f);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    const RecordingAudioBackend::Call& call = rec().calls().back();
    EXPECT_EQ(call.name, "sound/drink.mp3");
    EXPECT_EQ(call.id, b);
    EXPECT_FLOAT_EQ(call.pitch, 1.5f);
    EXPECT_FLOAT_EQ(call.pan, -0.5f);
    EXPECT_FLOAT_EQ(call.gain, 0.25f);

    // 0 reports failure, which is why it is never handed out as an id.
    EXPECT_EQ(audio().playEffect("nope.mp3"), 0u);
    EXPECT_TRUE(LogSink::instance().contains("audio: playEffect failed: nope.mp3"));

    size_t before = rec().calls().size();
    // No effect was ever given any of these three ids: 0 means failure, all bits set is skipped
    // when ids are handed out, and 99 is far past the two used so far.
    for (unsigned ignored : {0u, static_cast<unsigned>(-1), 99u}) {
        audio().stopEffect(ignored);
        audio().pauseEffect(ignored);
        audio().resumeEffect(ignored);
    }
    EXPECT_EQ(rec().calls().size(), before) << "no backend call for ignored ids";
    audio().stopEffect(a);
    audio().stopEffect(a);
    EXPECT_EQ(rec().effectState(a), AudioState::Stopped);
    EXPECT_EQ(rec().calls().size(), before + 1);
}

TEST_F(AudioEngineTest, IdsWrapPastZeroAndAllBitsSet) {
    unsigned loop = audio().playEffect("fry.mp3", true);
    // From -3 the counter gives -3 and -2, passes over -1 (all bits set) and 0, finds 1 still held
    // by the loop and so gives 2.
    audio().setNextIdForTests(static_cast<unsigned>(-3));
    EXPECT_EQ(audio().playEffect("fry.mp3"), static_cast<unsigned>(-3));
    EXPECT_EQ(audio().playEffect("fry.mp3"), static_cast<unsigned>(-2));
    EXPECT_EQ(loop, 1u);
    EXPECT_EQ(audio().playEffect("fry.mp3"), 2u) << "1 is still playing";
}

TEST_F(AudioEngineTest, EffectsEndByThemselvesUnlessLooping) {
    rec().setDuration("sound/drink.mp3", 0.5);
    unsigned shortOne = audio().playEffect("sound/drink.mp3");
    // No duration is set for this file, so it gets the recording backend's default of one second,
    // 60 ticks: 30 before the pause below and 30 after it.
    unsigned normal = audio().playEffect("next page.mp3");
    unsigned loop = audio().playEffect("fry.mp3", true);
    ticks(29);
    EXPECT_EQ(rec().effectState(shortOne), AudioState::Playing);
    ticks(1);
    EXPECT_EQ(rec().effectState(shortOne), AudioState::Ended);
    // The backend tells Ended from Stopped; the engine reports Stopped for both.
    EXPECT_EQ(audio().effectState(shortOne), AudioState::Stopped);

    // Paused time does not count.
    audio().pauseEffect(normal);
    // A full second, enough to end the effect if paused time were counted.
    ticks(60);
    audio().resumeEffect(normal);
    ticks(29);
    EXPECT_EQ(rec().effectState(normal), AudioState::Playing);
    ticks(1);
    EXPECT_EQ(rec().effectState(normal), AudioState::Ended);

    ticks(600);
    EXPECT_EQ(rec().playingEffects(), std::vector<unsigned>{loop});
    size_t before = rec().calls().size();
    audio().stopEffect(shortOne);
    EXPECT_EQ(rec().calls().size(), before) << "a finished effect is ignored";
}

TEST_F(AudioEngineTest, AllEffectsAndUnloadLeaveTheMusicAlone) {
    audio().playMusic("bg_music.mp3");
    unsigned a = audio().playEffect("fry.mp3", true);
    unsigned b = audio().playEffect("fry.mp3", true);
    unsigned c = audio().playEffect("next page.mp3", true);
    audio().pauseAllEffects();
    EXPECT_TRUE(rec().playingEffects().empty());
    audio().resumeAllEffects();
    EXPECT_EQ(rec().playingEffects(), (std::vector<unsigned>{a, b, c}));
    // Unloading works by file name, so it stops both a and b, which play the same file, and leaves
    // c.
    audio().unloadEffect("fry.mp3");
    EXPECT_EQ(rec().playingEffects(), std::vector<unsigned>{c});
    audio().stopAllEffects();
    EXPECT_TRUE(rec().playingEffects().empty());
    EXPECT_TRUE(audio().isMusicPlaying());
}

TEST_F(AudioEngineTest, BackgroundPausesOnlyPlayingEffectsAndResumesExactlyThose) {
    audio().playMusic("bg_music.mp3");
    unsigned playing = audio().playEffect("fry.mp3", true);
    unsigned pausedByGame = audio().playEffect("next page.mp3", true);
    audio().pauseEffect(pausedByGame);

    // The engine has to remember which effects it paused here. Resuming every paused effect later
    // would also start the one the game had paused itself.
    audio().enterBackground();
    EXPECT_EQ(rec().effectState(playing), AudioState::Paused);
    EXPECT_TRUE(audio().isMusicPlaying()) << "music is the game's business";
    ticks(600);
    audio().enterForeground();
    EXPECT_EQ(rec().effectState(playing), AudioState::Playing);
    EXPECT_EQ(rec().effectState(pausedByGame), AudioState::Paused);

    // A second foreground has nothing left to resume.
    audio().pauseEffect(playing);
    // The first return to the foreground used up what was remembered, so a pause made by the game
    // since then must hold.
    audio().enterForeground();
    EXPECT_EQ(rec().effectState(playing), AudioState::Paused);
}

TEST_F(AudioEngineTest, VolumesClampAndIdsRestartAfterReset) {
    audio().setMusicVolume(1.5f);
    audio().setEffectsVolume(-1);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 1);
    EXPECT_FLOAT_EQ(rec().effectsVolume(), 0);
    audio().playEffect("fry.mp3");
    audio().resetForTests();
    EXPECT_TRUE(rec().calls().empty());
    EXPECT_EQ(audio().playEffect("fry.mp3"), 1u);
}

TEST_F(AudioEngineTest, SilentBackendAcceptsEverythingAndEndsEffectsAtOnce) {
    // Silence takes no time: a one-shot effect is over at the next tick (a
    // paused one once it resumes), so the engine keeps no effect that will
    // never end; a loop plays until stopped.
    audio().setBackend(std::make_unique<NullAudioBackend>());
    audio().playMusic("bg_music.mp3");
    const unsigned shot = audio().playEffect("fry.mp3");
    const unsigned loop = audio().playEffect("fry.mp3", true);
    const unsigned paused = audio().playEffect("fry.mp3");
    EXPECT_NE(shot, 0u);
    EXPECT_EQ(audio().effectState(shot), AudioState::Playing);
    audio().pauseEffect(paused);
    // One tick ends the one-shot but neither the loop nor the paused effect, although all three
    // play the same file.
    ticks(1);
    EXPECT_EQ(audio().effectState(shot), AudioState::Stopped);
    EXPECT_EQ(audio().effectState(loop), AudioState::Playing);
    ticks(600);
    EXPECT_EQ(audio().effectState(loop), AudioState::Playing);
    EXPECT_EQ(audio().effectState(paused), AudioState::Paused);
    audio().resumeEffect(paused);
    ticks(1);
    EXPECT_EQ(audio().effectState(paused), AudioState::Stopped);
    audio().stopEffect(loop);
    EXPECT_EQ(audio().effectState(loop), AudioState::Stopped);
    EXPECT_TRUE(audio().isMusicPlaying());
    // The engine outlives this test and rec() relies on the backend's type, so a recording one is
    // put back.
    audio().setBackend(std::make_unique<RecordingAudioBackend>(RecordingAudioBackend::kEveryCall));
}

TEST_F(AudioEngineTest, ARecordingKeepsItsRecentCallsUnlessAskedForAll) {
    RecordingAudioBackend recent(3);
    // The recorder is called directly here, without the engine, so the test picks the ids. With
    // room for three calls, five of them leave 3, 4 and 5.
    for (unsigned id = 1; id <= 5; ++id) recent.playEffect(id, "fry.mp3", "", false, 1, 0, 1);
    ASSERT_EQ(recent.calls().size(), 3u);
    EXPECT_EQ(recent.calls().front().id, 3u);
    EXPECT_EQ(recent.calls().back().id, 5u);
    recent.reset();
    for (unsigned id = 1; id <= 5; ++id) recent.stopEffect(id);
    EXPECT_EQ(recent.calls().size(), 3u) << "the window outlives a reset";
    RecordingAudioBackend every(RecordingAudioBackend::kEveryCall);
    // 2000 is well above the default window of 1000, so a recorder that still had a limit would
    // show it.
    for (unsigned id = 1; id <= 2000; ++id) every.stopEffect(id);
    EXPECT_EQ(every.calls().size(), 2000u);
    RecordingAudioBackend byDefault;
    // 1005 calls are five too many for the window; ids 1 to 5 drop out and 6 comes first.
    for (unsigned id = 1; id <= 1005; ++id) byDefault.stopEffect(id);
    ASSERT_EQ(byDefault.calls().size(), 1000u) << "the last 1000 unless asked otherwise";
    EXPECT_EQ(byDefault.calls().front().id, 6u);
}

}  // namespace
}  // namespace engine
