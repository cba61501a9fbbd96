/*
 * Exercises AudioUtil against a recording audio backend, so what would be heard is read back as
 * state: tune name, loop flag, playing effects and the log of operations. The tests set or load
 * three switches, call the play, stop and switch functions, and then look at the backend and at
 * the settings store. AudioUtil is one shared object, so its switches outlive a test; the Sound
 * fixture reloads them from the store before a test starts.
 */
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/AudioUtil.h"
#include "engine/base/Platform.h"

using engine::AudioState;
using Ops = std::vector<std::string>;

namespace {

class Sound : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        for (const char* name :
             {"best-day-ever.mp3", "Happy Day.mp3", "next page.mp3", "add.mp3", "eat.mp3"}) {
            writeAsset(name, "mp3");
        }
        audio = AudioUtil::getInstance();
        audio->loadAudioConfig();
    }
    // Sets the fields directly and leaves the settings store alone, so a later loadAudioConfig
    // would undo it.
    void setSwitches(bool all, bool music, bool effects) {
        audio->m_allAudio = all;
        audio->m_bgMusic = music;
        audio->m_effectMusic = effects;
    }
    AudioUtil* audio = nullptr;
};

TEST_F(Sound, GateTable) {
    struct Case {
        bool all, music, effects;
        bool musicPasses, effectPasses;
    };
    // Music passes when all and music are both on, effects when all and effects are: {true, false,
    // true} blocks the tune but lets the effect through, and all = false blocks both.
    const Case cases[] = {
        {true, true, true, true, true},    {true, true, false, true, false},
        {true, false, true, false, true},  {true, false, false, false, false},
        {false, true, true, false, false}, {false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.all << c.music << c.effects);
        engine::AudioEngine::getInstance().resetForTests();
        // Something plays before the switches change.
        setSwitches(true, true, true);
        // Started with the switches on, so even a fully blocked row has a tune to pause and a
        // looping effect to stop.
        audio->playBackGroundMusic("Happy Day.mp3");
        const unsigned loopId = audio->playEffect("add.mp3", true);
        setSwitches(c.all, c.music, c.effects);

        audio->playBackGroundMusic("best-day-ever.mp3");
        EXPECT_EQ(audio->getCurrentMusic(), "best-day-ever.mp3") << "remembered even when blocked";
        // A blocked request does not interrupt the tune that is already playing, and the name
        // remembered above then differs from the one heard.
        EXPECT_EQ(sounds().musicName(), c.musicPasses ? "best-day-ever.mp3" : "Happy Day.mp3");
        EXPECT_TRUE(sounds().musicLoop());

        const unsigned id = audio->playEffect("next page.mp3", false);
        EXPECT_EQ(id == AudioUtil::kNoSound, !c.effectPasses);
        // The looping effect counts as one; the second is the effect just asked for.
        EXPECT_EQ(sounds().playingEffects().size(), c.effectPasses ? 2u : 1u);

        // Pausing and stopping always pass; resuming is gated like playing.
        audio->pauseBackgroundMusic();
        EXPECT_EQ(sounds().musicState(), AudioState::Paused);
        audio->resumeBackgroundMusic();
        EXPECT_EQ(sounds().musicState(), c.musicPasses ? AudioState::Playing : AudioState::Paused);
        audio->stopEffectBySoundId(loopId);
        EXPECT_EQ(sounds().effectState(loopId), AudioState::Stopped);
        audio->stopAllEffect();
        EXPECT_TRUE(sounds().playingEffects().empty());
        audio->stopBackGroundMusic();
        EXPECT_EQ(sounds().musicState(), AudioState::Stopped);
    }
}

TEST_F(Sound, MusicRestartsFromTheBeginningAndAnEmptyPathNeverPlays) {
    audio->playBackGroundMusic("best-day-ever.mp3");
    audio->playBackGroundMusic("best-day-ever.mp3");
    // Asking for the tune that is already playing stops it and starts it again.
    EXPECT_EQ(sounds().operations(), (Ops{"playMusic", "stopMusic", "playMusic"}));
    audio->playBackGroundMusic("");
    EXPECT_EQ(audio->getCurrentMusic(), "");
    EXPECT_EQ(sounds().musicState(), AudioState::Playing) << "the tune goes on";
    // A blocked id passed back to stop is harmless.
    audio->stopEffectBySoundId(AudioUtil::kNoSound);
}

TEST_F(Sound, SwitchesAreReadOnceAndMissingKeysReadTrue) {
    engine::Settings& store = engine::Settings::getInstance();
    audio->loadAudioConfig();
    EXPECT_TRUE(audio->m_allAudio && audio->m_bgMusic && audio->m_effectMusic) << "an empty store reads true";

    store.setBool("EffectMusic", false);
    store.setBool("BgMusic", false);
    EXPECT_EQ(AudioUtil::getInstance(), audio);
    EXPECT_TRUE(audio->m_effectMusic) << "a later getInstance does not read the store again";
    audio->loadAudioConfig();
    EXPECT_FALSE(audio->m_effectMusic);
    EXPECT_FALSE(audio->m_bgMusic);
    EXPECT_TRUE(audio->m_allAudio);
    EXPECT_EQ(audio->playEffect("eat.mp3", false), AudioUtil::kNoSound);
    EXPECT_TRUE(sounds().calls().empty()) << "a blocked effect plays nothing";
}

TEST_F(Sound, SaveWritesAndFlushesTheSwitches) {
    audio->closeBgMusic();
    EXPECT_FALSE(engine::Settings::getInstance().isDirty()) << "flushed";
    engine::Settings::getInstance().reloadFromDisk();
    EXPECT_FALSE(engine::Settings::getInstance().getBool("BgMusic", true));
    // The default given here is the opposite of the expected value, so the check fails unless the
    // AllAudio key was really saved along with BgMusic.
    EXPECT_TRUE(engine::Settings::getInstance().getBool("AllAudio", false));

    audio->closeAllAudio();
    audio->loadAudioConfig();
    EXPECT_FALSE(audio->m_allAudio || audio->m_bgMusic || audio->m_effectMusic);
    audio->openAllAudio();
    engine::Settings::getInstance().reloadFromDisk();
    audio->loadAudioConfig();
    EXPECT_TRUE(audio->m_allAudio && audio->m_bgMusic && audio->m_effectMusic);
}

TEST_F(Sound, SwitchAllAudioRestartsTheRememberedTune) {
    setSwitches(false, true, true);
    // Blocked but remembered, which gives switchAllAudio a tune to start when it turns the sound
    // on.
    audio->playBackGroundMusic("best-day-ever.mp3");
    EXPECT_EQ(sounds().musicState(), AudioState::Stopped);
    audio->switchAllAudio();
    EXPECT_EQ(sounds().musicName(), "best-day-ever.mp3");
    EXPECT_EQ(sounds().musicState(), AudioState::Playing);
    audio->playEffect("add.mp3", true);
    // The second switch turns the sound off: tune and looping effect stop, and the new value is in
    // the store on disk.
    audio->switchAllAudio();
    EXPECT_EQ(sounds().musicState(), AudioState::Stopped);
    EXPECT_TRUE(sounds().playingEffects().empty());
    engine::Settings::getInstance().reloadFromDisk();
    EXPECT_FALSE(engine::Settings::getInstance().getBool("AllAudio", true));
}

TEST_F(Sound, EffectWithStopAndRandomEffect) {
    const unsigned first = audio->playEffect("add.mp3", true);
    // The last argument is the sound that gives way to the new one; when the new one is blocked,
    // the old one goes on.
    const unsigned second = audio->playEffectWithStop("eat.mp3", false, first);
    EXPECT_EQ(sounds().effectState(first), AudioState::Stopped);
    EXPECT_EQ(sounds().effectName(second), "eat.mp3");
    setSwitches(true, true, false);
    EXPECT_EQ(audio->playEffectWithStop("add.mp3", false, second), AudioUtil::kNoSound);
    EXPECT_EQ(sounds().effectState(second), AudioState::Playing) << "blocked: nothing is stopped";

    setSwitches(true, true, true);
    // Fixes the next random number at 7, which makes index 1 and so the second name of the list
    // the expected choice.
    engine::platform::scriptLrand48({7});
    const unsigned picked = audio->playRandomEffect({"add.mp3", "eat.mp3", "next page.mp3"});
    EXPECT_EQ(sounds().effectName(picked), "eat.mp3");  // 7 % 3
    EXPECT_TRUE(h.logContains("================>index:1"));
    EXPECT_EQ(audio->playRandomEffect({}), AudioUtil::kNoSound) << "an empty list plays nothing";
}

}  // namespace
