/*
 * Turns an MP3 on disk into a clip of interleaved 16-bit stereo at the clip's fixed rate. The
 * libmpg123 handle is configured first, then opened, then read block by block until the end. Every
 * failure goes through one helper, which leaves the clip empty and the reason in the error text.
 */
#include "engine/audio/Mp3Decoder.h"

#include <mpg123.h>

#include <memory>
#include <mutex>

namespace engine {
namespace {

struct HandleCloser {
    void operator()(mpg123_handle* handle) const {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};

bool fail(SoundClip& clip, std::string& error, const std::string& reason) {
    clip.samples.clear();
    error = reason;
    return false;
}

}  // namespace

bool Mp3Decoder::decode(const std::string& path, SoundClip& clip, std::string& error) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { mpg123_init(); });
    clip.samples.clear();

    int code = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleCloser> handle(mpg123_new(nullptr, &code));
    if (!handle) return fail(clip, error, "no MP3 decoder");
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_STEREO, 0);
    // Clears the accepted formats so that the next call leaves just one; the byte copy in the loop
    // relies on that sample type.
    mpg123_format_none(handle.get());
    if (mpg123_format(handle.get(), SoundClip::kRate, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK)
        return fail(clip, error, "no output format");
    if (mpg123_open(handle.get(), path.c_str()) != MPG123_OK) return fail(clip, error, "cannot open");

    const size_t maxSamples = size_t(kMaxSeconds) * SoundClip::kRate * SoundClip::kChannels;
    std::vector<unsigned char> buffer(16384);
    for (;;) {
        size_t done = 0;
        code = mpg123_read(handle.get(), buffer.data(), buffer.size(), &done);
        // The last read may deliver bytes together with MPG123_DONE, and the first may report
        // MPG123_NEW_FORMAT with none, so whatever arrived is stored before the code is judged.
        const size_t at = clip.samples.size();
        clip.samples.resize(at + done / sizeof(int16_t));
        std::copy(buffer.data(), buffer.data() + (done / sizeof(int16_t)) * sizeof(int16_t),
                  reinterpret_cast<unsigned char*>(clip.samples.data() + at));
        // Checked per block, so an overlong file passes the limit by at most one buffer, 8192
        // samples.
        if (clip.samples.size() > maxSamples) return fail(clip, error, "too long");
        if (code == MPG123_DONE) break;
        if (code == MPG123_OK || code == MPG123_NEW_FORMAT) continue;
        return fail(clip, error, "not an MP3");
    }
    if (clip.frames() == 0) return fail(clip, error, "not an MP3");
    clip.samples.resize(clip.frames() * SoundClip::kChannels);
    return true;
}

}  // namespace engine
