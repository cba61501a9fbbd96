// The sound front end heard through the mixer: the generated MP3s decoded and
// mixed on the engine's audio clock into a WAV file, which the checks read back.

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/AppDelegate.h"
#include "app/AudioUtil.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/Mp3Decoder.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/runtime/EngineServices.h"

namespace {

constexpr int kRate = engine::SoundClip::kRate;
// One step of the audio clock. The mixer writes kRate / 60 frames per step, so played time and
// file length stay in proportion.
constexpr double kTick = 1.0 / 60;

// Puts a real mixer with a WAV writer behind AudioEngine. Tests play sounds, move the clock with
// play() and measure the file by peak() or soundingSpan().
class HeardSound : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        for (const char* name : {"start.mp3", "drink.mp3", "best-day-ever.mp3"}) copyGenerated(name);
        // Lets the tests name sounds by bare file name, as in "start.mp3".
        engine::FileUtils::getInstance().setSearchPaths({"juice/sound"});
        wav_ = (root_ / "mix.wav").string();
        auto file = std::make_unique<engine::WavFileWriter>();
        // The file is opened before the mixer takes the writer, so a path that cannot be written
        // stops the test here.
        ASSERT_TRUE(file->open(wav_));
        auto mixer = std::make_unique<engine::MixerAudioBackend>();
        mixer->writeTo(std::move(file));
        mixer_ = mixer.get();
        engine::AudioEngine::getInstance().setBackend(std::move(mixer));
        engine::AudioEngine::getInstance().resetForTests();
        audio = AudioUtil::getInstance();
        // AudioUtil is a singleton and its switches outlive a test. They are set here and again in
        // TearDown, since several tests turn them off.
        audio->m_allAudio = audio->m_bgMusic = audio->m_effectMusic = true;
        engine::LogSink::instance().clear();
    }
    void TearDown() override {
        audio->m_allAudio = audio->m_bgMusic = audio->m_effectMusic = true;
        AppTest::TearDown();
        // Takes the mixer off the engine, so sounds of later tests do not go into this file.
        engine::AudioEngine::getInstance().setBackend(std::make_unique<engine::NullAudioBackend>());
    }
    void copyGenerated(const std::string& name) {
        const auto from = std::filesystem::path(KG_ASSET_ROOT) / "juice/sound" / name;
        const auto to = root_ / "assets/juice/sound" / name;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    }
    /// Runs the audio clock for `seconds` in frames of 1/60 s.
    static void play(double seconds) {
        // Rounded, not cut: 0.3 s is 18 steps, and a quotient a hair under 18 would otherwise give
        // 17.
        for (int i = 0, n = int(std::lround(seconds / kTick)); i < n; ++i)
            engine::AudioEngine::getInstance().update(kTick);
    }
    /// Seconds of mix written so far.
    double now() const { return double(mix().size() / 2) / kRate; }
    /// The mix written so far: left and right samples interleaved.
    std::vector<int16_t> mix() const {
        std::ifstream in(wav_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Skips the 44 bytes of the WAV header and counts two bytes a sample. A file with no more
        // than the header gives an empty mix.
        std::vector<int16_t> samples(bytes.size() > 44 ? (bytes.size() - 44) / 2 : 0);
        // Copies the bytes as they are, which needs a little-endian machine, the byte order of WAV
        // samples.
        if (!samples.empty()) std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
        return samples;
    }
    /// Loudest sample of the mix between two times.
    int peak(double from, double to) const {
        const std::vector<int16_t> m = mix();
        int loudest = 0;
        // Times become frames, then indexes of interleaved samples, hence the factor 2. The end is
        // cut to the mix, so a range beyond it gives 0: a check for silence must first play past
        // its own end.
        for (size_t i = size_t(from * kRate) * 2; i < std::min(m.size(), size_t(to * kRate) * 2); ++i)
            loudest = std::max(loudest, std::abs(int(m[i])));
        return loudest;
    }
    /// The first and last frame that is not silent, in seconds; -1 when all is silent.
    std::pair<double, double> soundingSpan() const {
        const std::vector<int16_t> m = mix();
        double first = -1, last = -1;
        for (size_t i = 0; i < m.size(); ++i) {
            // Either channel counts. Index i / 2 is the frame, so sample 2 * kRate lies at 1.0 s.
            if (std::abs(m[i]) < kAudible) continue;
            if (first < 0) first = double(i / 2) / kRate;
            last = double(i / 2) / kRate;
        }
        return {first, last};
    }

    // 300 of 32768 is about 0.009 of full scale.
    static constexpr int kAudible = 300;  // about -40 dB
    AudioUtil* audio = nullptr;
    engine::MixerAudioBackend* mixer_ = nullptr;
    std::string wav_;
};

TEST_F(HeardSound, AGeneratedSoundDecodesToItsExactLength) {
    struct Case {
        const char* name;
        double seconds;
    };
    for (const Case& c : {Case{"start.mp3", 0.4}, Case{"drink.mp3", 1.0}, Case{"best-day-ever.mp3", 3.2}}) {
        SCOPED_TRACE(c.name);
        engine::SoundClip clip;
        std::string error;
        ASSERT_TRUE(
            engine::Mp3Decoder::decode(std::string(KG_ASSET_ROOT) + "/juice/sound/" + c.name, clip, error))
            << error;
        // An MP3 encoder pads a sound at both ends; the decoder has to cut that off, so 0.4 s
        // gives exactly 0.4 * kRate frames.
        EXPECT_EQ(clip.frames(), size_t(std::lround(c.seconds * kRate))) << "no encoder delay or padding";
    }
}

TEST_F(HeardSound, AnEffectSoundsForItsLengthFromWhenItWasPlayed) {
    play(0.5);
    const unsigned id = audio->playEffect("start.mp3", false);
    // Two failures are told apart: kNoSound comes back when a switch blocks the effect, 0 when the
    // engine cannot play the file.
    ASSERT_NE(id, AudioUtil::kNoSound);
    ASSERT_NE(id, 0u);
    play(1.0);
    const auto [first, last] = soundingSpan();
    // Played at 0.5 s and 0.4 s long, the tone must end by 0.9 s. It fades, so its last audible
    // frame comes somewhat earlier, but after 0.75 s.
    EXPECT_NEAR(first, 0.5, 0.01);
    EXPECT_GT(last, 0.75) << "a fading tone of 0.4 s";
    EXPECT_LE(last, 0.9);
    EXPECT_EQ(engine::AudioEngine::getInstance().effectState(id), engine::AudioState::Stopped)
        << "it ended by itself";
    EXPECT_EQ(mix().size(), size_t(1.5 * kRate) * 2) << "the file follows the audio clock";
}

TEST_F(HeardSound, AStoppedEffectFallsSilent) {
    // Played as a loop, so silence can only come from the stop.
    const unsigned id = audio->playEffect("drink.mp3", true);
    play(0.3);
    audio->stopEffectBySoundId(id);
    play(0.5);
    EXPECT_GT(peak(0, 0.3), 2000);
    // The window opens 0.02 s after the stop to leave room for the cut, then asks for exact zeros.
    EXPECT_EQ(peak(0.32, 0.8), 0);
}

TEST_F(HeardSound, TheMusicSwitchOffSilencesMusicWhileEffectsSound) {
    audio->playBackGroundMusic("best-day-ever.mp3");
    play(0.5);
    EXPECT_GT(peak(0, 0.5), 2000);

    // Writing the switch does not end the tune already playing, so the stop follows. The next play
    // call then shows that the switch keeps it off.
    audio->m_bgMusic = false;
    audio->stopBackGroundMusic();
    audio->playBackGroundMusic("best-day-ever.mp3");  // blocked by the switch
    play(0.5);
    EXPECT_EQ(peak(0.52, 1.0), 0);

    EXPECT_NE(audio->playEffect("start.mp3", false), AudioUtil::kNoSound);
    play(0.5);
    EXPECT_GT(peak(1.0, 1.4), 2000);
    audio->m_effectMusic = false;
    // The effect before lasted 0.4 s and ended by 1.4 s, so the window from 1.5 s could hold only
    // this blocked one.
    EXPECT_EQ(audio->playEffect("start.mp3", false), AudioUtil::kNoSound);
    play(0.5);
    EXPECT_EQ(peak(1.5, 2.0), 0);
}

TEST_F(HeardSound, TheMasterSwitchSilencesMusicAndEffectsAndBringsTheMusicBack) {
    audio->playBackGroundMusic("best-day-ever.mp3");
    // A looping effect, as one that ended by itself would prove nothing about the switch.
    audio->playEffect("drink.mp3", true);
    play(0.5);
    audio->switchAllAudio();  // off: the music and the effects stop
    EXPECT_EQ(audio->playEffect("start.mp3", false), AudioUtil::kNoSound);
    play(0.5);
    audio->switchAllAudio();  // on: the remembered music again
    play(0.5);
    EXPECT_GT(peak(0, 0.5), 2000);
    EXPECT_EQ(peak(0.52, 1.0), 0);
    EXPECT_GT(peak(1.0, 1.5), 2000);
}

TEST_F(HeardSound, ALoopKeepsSoundingWithoutAGapUntilStopped) {
    const unsigned id = audio->playEffect("drink.mp3", true);
    play(3.5);
    // The clip lasts 1.0 s, so the windows that end at 1.0, 2.0 and 3.0 s lie just before a join
    // and the last one well inside the fourth pass.
    for (double at : {0.0, 0.9, 1.9, 2.9, 3.3}) EXPECT_GT(peak(at, at + 0.1), 2000) << at;
    // Across each join the wave moves no more than within the clip.
    const std::vector<int16_t> m = mix();
    // How far the left channel moves from this frame to the next.
    auto step = [&](size_t frame) { return std::abs(int(m[2 * frame + 2]) - int(m[2 * frame])); };
    int within = 0;
    // The largest move inside the first pass, leaving out 100 frames at both ends so that a click
    // at a join cannot raise the limit.
    for (size_t f = 100; f < size_t(kRate) - 100; ++f) within = std::max(within, step(f));
    // For join 1 this compares frame kRate - 1, the last of the first pass, with frame kRate, the
    // first of the second. A click would show as a jump far above the limit.
    for (int join = 1; join <= 3; ++join) EXPECT_LE(step(size_t(join * kRate) - 1), within + 50) << join;
    audio->stopEffectBySoundId(id);
    play(0.5);
    EXPECT_EQ(peak(3.52, 4.0), 0);
}

TEST_F(HeardSound, TheBackgroundPausesMusicAndEffectsAndTheForegroundResumesThem) {
    struct Case {
        const char* what;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"effect", [this] { audio->playEffect("drink.mp3", true); }},
        {"music", [this] { audio->playBackGroundMusic("best-day-ever.mp3"); }},
    };
    engine::installEngineServices();
    AppDelegate app;  // its background and foreground rules
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mix grows through both cases, so times count from here: the first case takes 0.5 +
        // 1.0 + 0.5 + 0.1 s, and the second starts at 2.1 s.
        const double t = now();
        c.start();
        play(0.5);
        h.enterBackground();
        // The clock runs on in the background, so the pause shows as a second of silence in the
        // file.
        play(1.0);
        h.enterForeground();
        play(0.5);
        EXPECT_GT(peak(t, t + 0.5), 2000);
        EXPECT_EQ(peak(t + 0.52, t + 1.5), 0);
        EXPECT_GT(peak(t + 1.52, t + 2.0), 2000);
        // Ends the loop or the tune of this case; left running, it would be heard in the next one.
        audio->stopAllEffect();
        audio->stopBackGroundMusic();
        play(0.1);
    }
}

TEST_F(HeardSound, AMissingOrCorruptSoundLogsOneLineAndTheGameGoesOn) {
    writeAsset("juice/sound/broken.mp3", "this is not an MP3 file at all, only text pretending to be one");
    writeAsset("juice/sound/empty.mp3", "");
    struct Case {
        const char* name;
        const char* line;
    };
    for (const Case& c : {Case{"missing.mp3", "audio: playEffect failed: missing.mp3 (no such file)"},
                          Case{"broken.mp3", "audio: playEffect failed: broken.mp3 (not an MP3)"},
                          Case{"empty.mp3", "audio: playEffect failed: empty.mp3 (not an MP3)"}}) {
        SCOPED_TRACE(c.name);
        // Cleared before each of the two calls, so that a line logged by the effect is not counted
        // for the music.
        engine::LogSink::instance().clear();
        EXPECT_EQ(audio->playEffect(c.name, false), 0u) << "the engine's failure id";
        EXPECT_EQ(engine::LogSink::instance().lines(), std::vector<std::string>{c.line});
        engine::LogSink::instance().clear();
        audio->playBackGroundMusic(c.name);
        EXPECT_EQ(engine::LogSink::instance().lines().size(), 1u);
        // A failed start must leave the music stopped, not half begun.
        EXPECT_EQ(engine::AudioEngine::getInstance().musicState(), engine::AudioState::Stopped);
    }
    // The next good sound plays as ever.
    const double t = now();
    EXPECT_NE(audio->playEffect("start.mp3", false), 0u);
    play(0.5);
    EXPECT_GT(peak(t, t + 0.4), 2000);
}

}  // namespace
