/*
 * Streams interleaved 16-bit samples to a WAV file and rewrites the header after each append, so
 * the sizes in it keep up with the data and close has nothing left to patch. A failed write or
 * seek sticks: further appends are refused until open starts a new file.
 */
#include "engine/audio/WavFileWriter.h"

#include "engine/audio/SoundClip.h"

namespace engine {
namespace {

void put32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

void put16(unsigned char* p, uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

}  // namespace

bool WavFileWriter::open(const std::string& path) {
    close();
    file_ = std::fopen(path.c_str(), "wb");
    frames_ = 0;
    failed_ = !file_;
    return file_ && writeHeader();
}

bool WavFileWriter::writeHeader() {
    constexpr int kBytesPerFrame = SoundClip::kChannels * 2;
    const uint32_t data = uint32_t(frames_ * kBytesPerFrame);
    unsigned char h[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36. For 100 stereo frames
    // data is 400 and this field 436.
    put32(h + 4, 36 + data);
    put32(h + 16, 16);
    put16(h + 20, 1);  // PCM
    put16(h + 22, SoundClip::kChannels);
    put32(h + 24, SoundClip::kRate);
    put32(h + 28, SoundClip::kRate * kBytesPerFrame);
    put16(h + 32, kBytesPerFrame);
    put16(h + 34, 16);
    h[36] = 'd', h[37] = 'a', h[38] = 't', h[39] = 'a';
    put32(h + 40, data);
    // The final seek returns to the end, so the next append lands after the samples and not over
    // them.
    failed_ = failed_ || std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(h, 1, 44, file_) != 44 ||
              std::fseek(file_, 0, SEEK_END) != 0;
    return !failed_;
}

bool WavFileWriter::append(const int16_t* samples, size_t frames) {
    if (!file_ || failed_) return false;
    // Little-endian host: the samples go out as they are.
    const size_t count = frames * SoundClip::kChannels;
    if (std::fwrite(samples, sizeof(int16_t), count, file_) != count) failed_ = true;
    frames_ += frames;
    return writeHeader() && std::fflush(file_) == 0;
}

void WavFileWriter::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace engine
