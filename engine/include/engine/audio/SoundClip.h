#pragma once
// A decoded sound: interleaved stereo 16-bit samples at the mixer's rate.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct SoundClip {
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    std::vector<int16_t> samples;
    size_t frames() const { return samples.size() / kChannels; }
};

}  // namespace engine
