#pragma once
// The test backend: an ordered log of the calls (the most recent
// kDefaultCallCapacity unless the test asks for more) and the state a device
// would be in. A non-looping effect ends after its duration of audio time (per
// name, 1 s by default), counted only while it plays.

#include "engine/audio/AudioBackend.h"

#include <cstddef>
#include <deque>
#include <limits>
#include <map>
#include <set>

namespace engine {

class RecordingAudioBackend : public AudioBackend {
  public:
    struct Call {
        double time;
        std::string operation;  // the AudioBackend function's name
        std::string name;
        bool loop = false;
        unsigned id = 0;
        float pitch = 1, pan = 0, gain = 1;
    };

    static constexpr size_t kDefaultCallCapacity = 1000;
    static constexpr size_t kEveryCall = std::numeric_limits<size_t>::max();

    /// Keeps the most recent `callCapacity` calls (kEveryCall: all of them).
    explicit RecordingAudioBackend(size_t callCapacity = kDefaultCallCapacity)
        : callCapacity_(callCapacity) {}

    const std::deque<Call>& calls() const { return calls_; }
    /// The operations in order, e.g. {"playMusic", "stopMusic"} (for compact checks).
    std::vector<std::string> operations() const;

    const std::string& musicName() const { return music_.name; }
    bool musicLoop() const { return music_.loop; }
    AudioState musicState() const { return music_.state; }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

    /// Stopped for an id never played.
    AudioState effectState(unsigned id) const;
    std::string effectName(unsigned id) const;
    bool effectLoop(unsigned id) const;
    /// Ids of the effects playing now, in id order.
    std::vector<unsigned> playingEffects() const;

    void setDuration(const std::string& name, double seconds) { durations_[name] = seconds; }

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

  private:
    struct Sound {
        std::string name;
        bool loop = false;
        AudioState state = AudioState::Stopped;
        double played = 0;  // seconds of play so far
    };
    void record(const std::string& operation, const std::string& name = "", bool loop = false,
                unsigned id = 0, float pitch = 1, float pan = 0, float gain = 1);
    void setEffectState(unsigned id, AudioState from, AudioState to);

    size_t callCapacity_;
    std::deque<Call> calls_;
    Sound music_;
    std::map<unsigned, Sound> effects_;
    std::set<unsigned> timed_;  // non-looping effects playing now: what update() measures
    std::map<std::string, double> durations_;
    double now_ = 0;
    float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace engine
