/*
 * Sums the playing voices into interleaved 16-bit stereo, with volume per bus and gain, pan, pitch
 * and looping per voice. Voices stay in a map by key until they are stopped or run out; running
 * out in mix also queues the key for takeEnded, while an explicit stop does not. Nothing here
 * locks, so control calls and mix must not overlap.
 */
#include "engine/audio/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Replaces any voice under the same key and starts from the beginning, whatever position or pause
// flag came in.
void SoundMixer::start(Key key, Voice voice) {
    voice.position = 0;
    voice.paused = false;
    voices_[key] = std::move(voice);
}

void SoundMixer::stop(Key key) {
    voices_.erase(key);
}

void SoundMixer::pause(Key key) {
    if (auto it = voices_.find(key); it != voices_.end()) it->second.paused = true;
}

void SoundMixer::resume(Key key) {
    if (auto it = voices_.find(key); it != voices_.end()) it->second.paused = false;
}

void SoundMixer::rewind(Key key) {
    if (auto it = voices_.find(key); it != voices_.end()) {
        it->second.position = 0;
        it->second.paused = false;
    }
}

bool SoundMixer::isPaused(Key key) const {
    auto it = voices_.find(key);
    return it != voices_.end() && it->second.paused;
}

void SoundMixer::stopAll() {
    voices_.clear();
    ended_.clear();
}

void SoundMixer::setVolume(Bus bus, float volume) {
    volumes_[int(bus)] = std::clamp(volume, 0.0f, 1.0f);
}

void SoundMixer::mix(int16_t* out, size_t frames) {
    sum_.assign(frames * 2, 0.0f);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const SoundClip& clip = *v.clip;
        const double length = double(clip.frames());
        const float volume = volumes_[int(it->first.bus)] * v.gain;
        // Pan -1 (left) to 1 (right): the far side fades, the near one stays.
        const float left = volume * std::min(1.0f, 1.0f - v.pan);
        // A pan of 0.5 gives left 0.5 and right 1, since 1.5 is capped.
        const float right = volume * std::min(1.0f, 1.0f + v.pan);
        const double step = v.pitch > 0 ? v.pitch : 1.0;
        bool ended = false;
        for (size_t f = 0; !v.paused && f < frames; ++f) {
            if (v.position >= length) {
                // The length test also keeps a zero out of fmod. Wrapping keeps the fraction:
                // position 100.5 in a 100-frame loop goes on at 0.5.
                if (!v.loop || length == 0) {
                    ended = true;
                    break;
                }
                v.position = std::fmod(v.position, length);
            }
            // Linear interpolation between neighbouring frames; a loop's
            // last frame leads into its first.
            const size_t i = size_t(v.position);
            const size_t j = i + 1 < clip.frames() ? i + 1 : (v.loop ? 0 : i);
            // At position 2.25 the output is three quarters of frame 2 and one quarter of frame 3.
            const float t = float(v.position - double(i));
            const int16_t* s = clip.samples.data();
            sum_[2 * f] += left * (s[2 * i] + t * float(s[2 * j] - s[2 * i]));
            sum_[2 * f + 1] += right * (s[2 * i + 1] + t * float(s[2 * j + 1] - s[2 * i + 1]));
            v.position += step;
        }
        // A one-shot that reaches its end exactly at the buffer's end is reported now, not one
        // call later.
        if (!v.paused && !v.loop && v.position >= length) ended = true;
        if (ended) {
            ended_.push_back(it->first);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    // Clipping waits until all voices are summed, so 30000 + 10000 - 15000 gives 25000 instead of
    // being cut on the way.
    for (size_t k = 0; k < frames * 2; ++k)
        out[k] = int16_t(std::lround(std::clamp(sum_[k], -32768.0f, 32767.0f)));
}

std::vector<SoundMixer::Key> SoundMixer::takeEnded() {
    std::vector<Key> out;
    out.swap(ended_);
    return out;
}

}  // namespace engine
