#pragma once
// The placeholder sounds, encoded as real MP3s (libmp3lame, 44.1 kHz mono,
// 64 kbit/s, with the encoder's gapless tag). Each name gets a pitch of its
// own: a hash of the name picks the root (110 to 440 Hz, in cents) and a major
// or minor chord.

#include <cstdint>
#include <string>
#include <vector>

#include "assets/AssetManifest.h"

namespace assets {

class SoundMaker {
  public:
    static constexpr int kRate = 44100;
    static constexpr double kToneSeconds = 0.4;
    static constexpr double kLoopSeconds = 1.0;
    static constexpr int kTuneNotes = 8;
    static constexpr double kNoteSeconds = 0.4;

    /// The samples of a sound (mono, -1 … 1).
    static std::vector<float> samples(const std::string& name, SoundStyle style);
    /// The root note of the name, in Hz.
    static double rootFrequency(const std::string& name);
    /// The MP3 file; empty when the encoder fails.
    static std::vector<uint8_t> encode(const std::vector<float>& samples);
};

}  // namespace assets
