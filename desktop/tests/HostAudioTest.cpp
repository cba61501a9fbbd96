// Which audio each run gets, and the Java side's looping sounds heard through
// the same mixer: through the --audio-out file, and through SDL's disk driver
// for the device a window uses.

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "HostAudio.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace fs = std::filesystem;
using desktop::HostAudio;

namespace {

constexpr int kRate = engine::SoundClip::kRate;

class HostAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("host-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        engine::FileUtils::getInstance().setAssetRoot(KG_ASSET_ROOT);
        engine::FileUtils::getInstance().setSearchPaths({"juice/sound"});
        engine::LogSink::instance().clear();
    }
    void TearDown() override {
        engine::AudioEngine::getInstance().setBackend(std::make_unique<engine::NullAudioBackend>());
        engine::AudioEngine::getInstance().resetForTests();
        engine::FileUtils::getInstance().resetForTests();
        fs::remove_all(dir_);
    }
    static engine::AudioBackend& backend() { return engine::AudioEngine::getInstance().backend(); }
    static void play(double seconds) {
        for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i)
            engine::AudioEngine::getInstance().update(1.0 / 60);
    }
    /// Loudest sample between two times of a file of 16-bit stereo frames after `header` bytes.
    static int peak(const fs::path& file, size_t header, double from, double to) {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t count = bytes.size() > header ? (bytes.size() - header) / 2 : 0;
        std::vector<int16_t> s(count);
        if (count) std::memcpy(s.data(), bytes.data() + header, count * 2);
        int loudest = 0;
        for (size_t i = size_t(from * kRate) * 2; i < std::min(s.size(), size_t(to * kRate) * 2); ++i)
            loudest = std::max(loudest, std::abs(int(s[i])));
        return loudest;
    }

    fs::path dir_;
};

TEST_F(HostAudioTest, EachRunGetsItsBackend) {
    struct Case {
        std::vector<const char*> options;
        bool window;
        bool mixer;
    };
    for (const Case& c :
         {Case{{}, false, false}, Case{{"--mute"}, true, false}, Case{{"--mute"}, false, false},
          Case{{"--audio-out", "a.wav"}, false, true}, Case{{"--audio-out", "b.wav"}, true, true}}) {
        desktop::HostOptions options;
        options.mute = c.options.size() == 1;
        if (c.options.size() == 2) options.audioOut = (dir_ / "out" / c.options[1]).string();
        SCOPED_TRACE(::testing::Message()
                     << (c.options.empty() ? "" : c.options[0]) << " window " << c.window);
        HostAudio audio;
        std::string error;
        ASSERT_TRUE(audio.start(options, c.window, error)) << error;
        EXPECT_EQ(dynamic_cast<engine::MixerAudioBackend*>(&backend()) != nullptr, c.mixer);
        EXPECT_EQ(dynamic_cast<engine::NullAudioBackend*>(&backend()) != nullptr, !c.mixer);
        EXPECT_FALSE(audio.deviceOpen());
        EXPECT_EQ(fs::is_regular_file(options.audioOut), !options.audioOut.empty());
    }
    desktop::HostOptions unwritable;
    unwritable.audioOut = (dir_ / "no.wav" / "").string();
    HostAudio audio;
    std::string error;
    EXPECT_FALSE(audio.start(unwritable, false, error));
    EXPECT_NE(error.find("cannot write the sound file"), std::string::npos) << error;
}

TEST_F(HostAudioTest, TheJavaLoopPlaysPausesAndStopsThroughTheMixer) {
    desktop::HostOptions options;
    options.audioOut = (dir_ / "mix.wav").string();
    HostAudio audio;
    std::string error;
    ASSERT_TRUE(audio.start(options, false, error)) << error;
    const std::string fry = "juice/sound/fry.mp3";
    HostAudio::playLoopSound({"preloadLoopSounds", fry, false});
    HostAudio::playLoopSound({"playLoopSound", fry, true});
    play(2.5);
    HostAudio::playLoopSound({"pauseLoopSound", fry, false});
    play(0.5);
    HostAudio::playLoopSound({"playLoopSound", fry, true});
    play(0.5);
    HostAudio::playLoopSound({"stopLoopSound", fry, false});
    play(0.5);
    const fs::path wav = options.audioOut;
    EXPECT_GT(peak(wav, 44, 0, 0.5), 2000);
    EXPECT_GT(peak(wav, 44, 2.0, 2.5), 2000) << "still looping after two seconds";
    EXPECT_EQ(peak(wav, 44, 2.52, 3.0), 0) << "paused";
    EXPECT_GT(peak(wav, 44, 3.0, 3.5), 2000) << "played again";
    EXPECT_EQ(peak(wav, 44, 3.52, 4.0), 0) << "stopped";

    engine::LogSink::instance().clear();
    HostAudio::playLoopSound({"playLoopSound", "juice/sound/none.mp3", true});
    HostAudio::playLoopSound({"stopLoopSound", "juice/sound/none.mp3", false});
    EXPECT_EQ(engine::LogSink::instance().lines(),
              std::vector<std::string>{"desktop: loop sound failed: juice/sound/none.mp3 (no such file)"});
}

TEST_F(HostAudioTest, AWindowPlaysThroughTheSoundDevice) {
    // SDL's disk driver stands for the speakers: it writes what the device plays.
    const fs::path raw = dir_ / "device.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "1", 1);
    {
        HostAudio audio;
        std::string error;
        ASSERT_TRUE(audio.start({}, true, error)) << error;
        ASSERT_TRUE(audio.deviceOpen()) << engine::LogSink::instance().lines().size();
        ASSERT_NE(engine::AudioEngine::getInstance().playEffect("drink.mp3", true), 0u);
        // The device's own thread pulls the mix; wait until half a second is out.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until &&
               (!fs::exists(raw) || fs::file_size(raw) < size_t(kRate) * 4 / 2))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
    ::unsetenv("SDL_DISKAUDIODELAY");
    EXPECT_GT(peak(raw, 0, 0, 0.5), 2000);
}

}  // namespace

// The game as played, heard through --audio-out: with music and effects stored
// off (as the settings pop-up leaves them for the next start) every road is
// silent, the Java side's frying loop included; stored on, the same road sounds.
TEST_F(HostAudioTest, TheStoredSwitchesOffSilenceEveryRoadAsPlayed) {
    constexpr const char* kSwitchesOff =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "<key>BgMusic</key>\n<false/>\n<key>EffectMusic</key>\n<false/>\n</dict>\n</plist>\n";
    struct Case {
        const char* home;
        const char* road;
        bool switchesOn;
    };
    for (const Case& c : {Case{"main", "pancake", true}, Case{"main", "pancake", false},
                          Case{"menu", "egg", false}, Case{"menu", "juice", false}}) {
        const std::string name = std::string(c.road) + (c.switchesOn ? "-on" : "-off");
        SCOPED_TRACE(name);
        const fs::path run = dir_ / name;
        fs::create_directories(run / "data");
        if (!c.switchesOn) std::ofstream(run / "data" / "settings.plist") << kSwitchesOff;
        const fs::path wav = run / "mix.wav";
        const std::string command = std::string("'") + KG_HOST_PROGRAM + "' --headless --home " + c.home +
                                    " --road " + c.road + " --data '" + (run / "data").string() +
                                    "' --shots '" + (run / "shots").string() + "' --audio-out '" +
                                    wav.string() + "' > '" + (run / "out.log").string() + "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(run / "out.log").rdbuf();
        const double seconds = double(fs::file_size(wav) - 44) / 4 / kRate;
        EXPECT_GT(seconds, 30) << "the whole road was played";
        if (c.switchesOn)
            EXPECT_GT(peak(wav, 44, 0, seconds), 2000);
        else
            EXPECT_EQ(peak(wav, 44, 0, seconds), 0);
    }
}
