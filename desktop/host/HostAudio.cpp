/*
 * Picks the engine's audio backend and, with a window, feeds the speakers from it. start()
 * installs a silent backend, a mixer writing to a file, or a mixer that an SDL device pulls
 * through fillFromMixer on SDL's own audio thread. The engine takes ownership of the backend and
 * this class keeps just the device id, so the device must close while the mixer still exists.
 * playLoopSound() finds the mixer again through the engine and does nothing when the run is
 * silent.
 */
#include "HostAudio.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace desktop {
namespace {

// SDL gives the buffer length in bytes; the division turns it into frames of kChannels two-byte
// samples.
void fillFromMixer(void* mixer, Uint8* stream, int length) {
    static_cast<engine::MixerAudioBackend*>(mixer)->render(
        reinterpret_cast<int16_t*>(stream), size_t(length) / (engine::SoundClip::kChannels * 2));
}

}  // namespace

HostAudio::~HostAudio() {
    // Closing ends the callbacks. The subsystem is released here only when a device was opened,
    // because the failed open in start() has already released it.
    if (device_) SDL_CloseAudioDevice(device_);
    if (device_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool HostAudio::start(const HostOptions& options, bool window, std::string& error) {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    if (options.mute || (!window && options.audioOut.empty())) {
        audio.setBackend(std::make_unique<engine::NullAudioBackend>());
        return true;
    }
    auto mixer = std::make_unique<engine::MixerAudioBackend>();
    if (!options.audioOut.empty()) {
        auto file = std::make_unique<engine::WavFileWriter>();
        const std::filesystem::path parent = std::filesystem::path(options.audioOut).parent_path();
        std::error_code ec;
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        if (!file->open(options.audioOut)) {
            error = "cannot write the sound file " + options.audioOut;
            return false;
        }
        mixer->writeTo(std::move(file));
        audio.setBackend(std::move(mixer));
        return true;
    }

    SDL_AudioSpec want{}, have{};
    want.freq = engine::SoundClip::kRate;
    want.format = AUDIO_S16SYS;
    want.channels = engine::SoundClip::kChannels;
    want.samples = 1024;  // about 23 ms
    want.callback = fillFromMixer;
    // The raw pointer stays valid after the std::move below: moving a unique_ptr does not move the
    // object.
    want.userdata = mixer.get();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::warn("desktop: no sound: %s", SDL_GetError());
        audio.setBackend(std::make_unique<engine::NullAudioBackend>());
        return true;
    }
    // With no allowed changes SDL converts for the hardware, so the callback gets the format asked
    // for. The device opens paused.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        engine::warn("desktop: no sound: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audio.setBackend(std::make_unique<engine::NullAudioBackend>());
        return true;
    }
    audio.setBackend(std::move(mixer));
    // Playback begins only once the engine owns the mixer.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void HostAudio::playLoopSound(const LoopSoundRequest& request) {
    auto* mixer = dynamic_cast<engine::MixerAudioBackend*>(&engine::AudioEngine::getInstance().backend());
    if (!mixer) return;
    const std::string path = engine::FileUtils::getInstance().fullPathForFilename(request.path);
    const bool needsFile = request.method == "playLoopSound" || request.method == "preloadLoopSounds";
    // An unresolved path is worth a warning only when the request would have read the file; pause,
    // stop and unload just return.
    if (path.empty()) {
        if (needsFile) engine::warn("desktop: loop sound failed: %s (no such file)", request.path.c_str());
        return;
    }
    bool ok = true;
    if (request.method == "playLoopSound")
        ok = mixer->playLoop(path, request.loop);
    else if (request.method == "preloadLoopSounds")
        ok = mixer->preloadLoop(path);
    else if (request.method == "pauseLoopSound")
        mixer->pauseLoop(path);
    else if (request.method == "stopLoopSound")
        mixer->stopLoop(path);
    else if (request.method == "unloadLoopSounds")
        mixer->unloadLoop(path);
    if (!ok)
        engine::warn("desktop: loop sound failed: %s (%s)", request.path.c_str(), mixer->lastError().c_str());
}

}  // namespace desktop
