#pragma once
// Mixes playing clips into stereo 16-bit frames. Three buses with a volume
// each: the music, the effects and the platform's looping sounds (which no
// game volume touches). A voice is a clip with a loop flag, a gain, a pan and
// a pitch (a playback speed); a voice that is not looping ends when its clip
// runs out and is reported once by takeEnded. Not thread-safe: the owner locks.

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace engine {

class SoundMixer {
  public:
    enum class Bus { Music, Effects, Loops };
    struct Key {
        Bus bus;
        unsigned id;
        bool operator<(const Key& o) const { return bus != o.bus ? bus < o.bus : id < o.id; }
        bool operator==(const Key& o) const { return bus == o.bus && id == o.id; }
    };
    struct Voice {
        std::shared_ptr<const SoundClip> clip;
        bool loop = false;
        float gain = 1, pan = 0, pitch = 1;
        bool paused = false;
        double position = 0;  // frames into the clip
    };

    /// Replaces whatever voice has this key, from the clip's start.
    void start(Key key, Voice voice);
    void stop(Key key);
    void pause(Key key);
    void resume(Key key);
    /// Back to the clip's start, playing.
    void rewind(Key key);
    bool has(Key key) const { return voices_.count(key) != 0; }
    bool isPaused(Key key) const;
    void stopAll();

    /// 0 to 1.
    void setVolume(Bus bus, float volume);

    /// Writes `frames` stereo frames (overwriting `out`) and advances the voices.
    void mix(int16_t* out, size_t frames);
    /// The voices that ended by themselves since the last call.
    std::vector<Key> takeEnded();

  private:
    std::map<Key, Voice> voices_;
    std::vector<Key> ended_;
    float volumes_[3] = {1, 1, 1};
    std::vector<float> sum_;
};

}  // namespace engine
