#pragma once
// Reads a whole MP3 file into a SoundClip (libmpg123): resampled to the
// mixer's rate, mono doubled to stereo, encoder delay and padding cut when the
// file carries them, so a loop joins without a gap.

#include <string>

#include "engine/audio/SoundClip.h"

namespace engine {

class Mp3Decoder {
  public:
    /// Longest sound taken, so a bad file cannot take all memory.
    static constexpr int kMaxSeconds = 300;

    /// False with a short reason ("cannot open", "not an MP3", ...) for a
    /// missing, unreadable, empty or undecodable file; `clip` is then empty.
    static bool decode(const std::string& path, SoundClip& clip, std::string& error);
};

}  // namespace engine
