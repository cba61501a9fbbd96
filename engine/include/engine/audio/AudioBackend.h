#pragma once
// What the audio engine drives: a device that plays music and effects. The
// engine resolves names, hands out effect ids and keeps the play rules; a
// backend only plays. Backends: RecordingAudioBackend (tests),
// NullAudioBackend (silence, the default) and MixerAudioBackend (decoded MP3s
// mixed for a sound device or a WAV file).

#include <string>
#include <vector>

namespace engine {

enum class AudioState { Playing, Paused, Stopped, Ended };

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    /// `name` is the name the game gave, `path` its resolved file. The play
    /// and preload calls return false when the file cannot be played
    /// (lastError says why); nothing then plays.
    virtual bool playMusic(const std::string& name, const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// Starts the current music again from the beginning.
    virtual void rewindMusic() = 0;
    virtual bool preloadMusic(const std::string& name, const std::string& path) = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual bool playEffect(unsigned id, const std::string& name, const std::string& path, bool loop,
                            float pitch, float pan, float gain) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual bool preloadEffect(const std::string& name, const std::string& path) = 0;
    virtual void unloadEffect(const std::string& name, const std::string& path) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    /// Called once per tick with the engine's audio time in seconds; returns
    /// the effects that finished by themselves since the last call.
    virtual std::vector<unsigned> update(double now) = 0;
    /// Forgets everything (tests).
    virtual void reset() = 0;
    /// Why the last play or preload call failed.
    virtual std::string lastError() const { return {}; }
};

}  // namespace engine
