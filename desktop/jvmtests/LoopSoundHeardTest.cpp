// The frying loop the game asks of the Java side, heard: the bridge reaches
// the stand-in player in a JVM, the desktop profile hands its calls to the
// host, and the loop sounds through the engine's mixer until it is stopped.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "HostAudio.h"
#include "JvmTest.h"
#include "ProfileDriver.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundClip.h"
#include "engine/io/FileUtils.h"
#include "services/android/LoopSoundJNI.h"

using javaside::JvmTest;

namespace {

constexpr int kRate = engine::SoundClip::kRate;

// Loudest sample of a WAV file of the mixer between two times.
int peak(const std::string& wav, double from, double to) {
    std::ifstream in(wav, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> s(bytes.size() > 44 ? (bytes.size() - 44) / 2 : 0);
    if (!s.empty()) std::memcpy(s.data(), bytes.data() + 44, s.size() * 2);
    int loudest = 0;
    for (size_t i = size_t(from * kRate) * 2; i < std::min(s.size(), size_t(to * kRate) * 2); ++i)
        loudest = std::max(loudest, std::abs(int(s[i])));
    return loudest;
}

}  // namespace

TEST_F(JvmTest, TheFryingLoopAskedOfJavaIsHeardThroughTheMixer) {
    engine::FileUtils::getInstance().setAssetRoot(KG_ASSET_ROOT);
    const std::string wav =
        (std::filesystem::temp_directory_path() / ("loop-" + std::to_string(::getpid()) + ".wav")).string();
    desktop::HostOptions options;
    options.audioOut = wav;
    desktop::HostAudio audio;
    std::string error;
    ASSERT_TRUE(audio.start(options, false, error)) << error;
    desktop::ProfileDriver driver(java());
    engine::AudioEngine& engine = engine::AudioEngine::getInstance();
    auto play = [&](double seconds) {
        for (int i = 0; i < int(std::lround(seconds * 60)); ++i) {
            driver.tick(0);
            engine.update(1.0 / 60);
        }
    };

    const char* fry = "juice/sound/fry.mp3";
    preloadLoopSoundJNI(fry);
    playLoopSoundJNI(fry, true);
    play(1.5);
    stopLoopSoundJNI(fry);
    play(0.5);
    EXPECT_GT(peak(wav, 0.05, 1.5), 2000);
    EXPECT_GT(peak(wav, 1.3, 1.45), 2000) << "past the end of the one-second sound";
    EXPECT_EQ(peak(wav, 1.6, 2.0), 0);

    engine.setBackend(std::make_unique<engine::NullAudioBackend>());
    engine::FileUtils::getInstance().resetForTests();
    std::filesystem::remove(wav);
}
