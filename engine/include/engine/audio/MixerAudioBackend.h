#pragma once
// The backend that is heard: MP3s decoded once (Mp3Decoder) and mixed
// (SoundMixer). Either a sound device pulls the mix (render, from its own
// thread), or the mix follows the engine's audio clock into a WAV file
// (writeTo: each update renders up to `now`).
//
// It also plays the platform's looping sounds by path (the app's Java
// looping-sound player on the desktop), on their own bus, at full volume.

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundMixer.h"
#include "engine/audio/WavFileWriter.h"

namespace engine {

class MixerAudioBackend : public AudioBackend {
  public:
    /// From now on each update renders the mix into this file.
    void writeTo(std::unique_ptr<WavFileWriter> file);
    /// Fills `frames` stereo frames for a device (any thread).
    void render(int16_t* out, size_t frames);

    bool playMusic(const std::string& name, const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    bool preloadMusic(const std::string& name, const std::string& path) override;
    void setMusicVolume(float volume) override;
    bool playEffect(unsigned id, const std::string& name, const std::string& path, bool loop, float pitch,
                    float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    bool preloadEffect(const std::string& name, const std::string& path) override;
    void unloadEffect(const std::string& name, const std::string& path) override;
    void setEffectsVolume(float volume) override;
    std::vector<unsigned> update(double now) override;
    void reset() override;
    std::string lastError() const override;

    // --- the platform's looping sounds, by resolved path ----------------------

    bool preloadLoop(const std::string& path);
    void unloadLoop(const std::string& path);
    /// Starts the sound, or resumes it when paused; a playing one goes on.
    bool playLoop(const std::string& path, bool loop);
    void pauseLoop(const std::string& path);
    void stopLoop(const std::string& path);

  private:
    using Clip = std::shared_ptr<const SoundClip>;
    /// The decoded file, from the cache or decoded now; null on failure.
    Clip load(const std::string& path);
    SoundMixer::Key loopKey(const std::string& path);
    bool start(SoundMixer::Key key, const std::string& path, bool loop, float pitch = 1, float pan = 0,
               float gain = 1);

    mutable std::mutex mutex_;  // the mixer and the file, shared with the device's thread
    SoundMixer mixer_;
    std::map<std::string, Clip> clips_;
    std::map<std::string, unsigned> loopIds_;
    std::unique_ptr<WavFileWriter> file_;
    size_t rendered_ = 0;  // frames written to the file
    std::vector<int16_t> buffer_;
    std::string error_;
};

}  // namespace engine
