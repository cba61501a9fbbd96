#pragma once
// Writes stereo 16-bit frames at the mixer's rate to a WAV file as they come;
// the header's sizes are brought up to date on every append, so the file is
// readable at any moment, also after a crash.

#include <cstdint>
#include <cstdio>
#include <string>

namespace engine {

class WavFileWriter {
  public:
    WavFileWriter() = default;
    WavFileWriter(const WavFileWriter&) = delete;
    WavFileWriter& operator=(const WavFileWriter&) = delete;
    ~WavFileWriter() { close(); }

    /// Creates (or truncates) the file; false when it cannot be written.
    bool open(const std::string& path);
    /// False once a write failed.
    bool append(const int16_t* samples, size_t frames);
    void close();
    size_t frames() const { return frames_; }

  private:
    bool writeHeader();

    std::FILE* file_ = nullptr;
    size_t frames_ = 0;
    bool failed_ = false;
};

}  // namespace engine
