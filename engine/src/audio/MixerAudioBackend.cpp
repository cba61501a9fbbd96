/*
 * Plays music, effects and loops as voices in one SoundMixer, keyed by bus and id. Sound leaves
 * either through render(), which fills a buffer on demand, or through update(), which appends to a
 * file when one is set. mutex_ guards the mixer and the file state. The clip cache, loop ids and
 * error text are used outside it, so calls that touch them belong on one thread.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <cmath>

#include "engine/audio/Mp3Decoder.h"

namespace engine {
namespace {

// All music calls address this one key, while effects have a key for each id.
constexpr SoundMixer::Key kMusic{SoundMixer::Bus::Music, 0};

SoundMixer::Key effectKey(unsigned id) {
    return {SoundMixer::Bus::Effects, id};
}

}  // namespace

void MixerAudioBackend::writeTo(std::unique_ptr<WavFileWriter> file) {
    std::lock_guard<std::mutex> lock(mutex_);
    file_ = std::move(file);
    rendered_ = 0;
}

void MixerAudioBackend::render(int16_t* out, size_t frames) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.mix(out, frames);
}

// Decoding happens on the caller's thread, outside the lock, so a device
// never waits for it.
MixerAudioBackend::Clip MixerAudioBackend::load(const std::string& path) {
    // Clips are cached by path. A failed decode is not, so the next call tries the file again.
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    auto clip = std::make_shared<SoundClip>();
    std::string reason;
    if (!Mp3Decoder::decode(path, *clip, reason)) {
        error_ = reason;
        return nullptr;
    }
    clips_[path] = clip;
    return clip;
}

bool MixerAudioBackend::start(SoundMixer::Key key, const std::string& path, bool loop, float pitch, float pan,
                              float gain) {
    // Loaded before the lock is taken, so a long decode does not hold up render().
    Clip clip = load(path);
    std::lock_guard<std::mutex> lock(mutex_);
    if (!clip) {
        // On failure the key is silenced too, so an earlier sound under it does not play on as if
        // it were the new one.
        mixer_.stop(key);
        return false;
    }
    SoundMixer::Voice voice;
    voice.clip = std::move(clip);
    voice.loop = loop;
    voice.pitch = pitch;
    voice.pan = pan;
    voice.gain = gain;
    mixer_.start(key, std::move(voice));
    return true;
}

bool MixerAudioBackend::playMusic(const std::string&, const std::string& path, bool loop) {
    return start(kMusic, path, loop);
}

void MixerAudioBackend::stopMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.stop(kMusic);
}

void MixerAudioBackend::pauseMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.pause(kMusic);
}

void MixerAudioBackend::resumeMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.resume(kMusic);
}

void MixerAudioBackend::rewindMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.rewind(kMusic);
}

bool MixerAudioBackend::preloadMusic(const std::string&, const std::string& path) {
    return load(path) != nullptr;
}

void MixerAudioBackend::setMusicVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.setVolume(SoundMixer::Bus::Music, volume);
}

bool MixerAudioBackend::playEffect(unsigned id, const std::string&, const std::string& path, bool loop,
                                   float pitch, float pan, float gain) {
    return start(effectKey(id), path, loop, pitch, pan, gain);
}

void MixerAudioBackend::stopEffect(unsigned id) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.stop(effectKey(id));
}

void MixerAudioBackend::pauseEffect(unsigned id) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.pause(effectKey(id));
}

void MixerAudioBackend::resumeEffect(unsigned id) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.resume(effectKey(id));
}

bool MixerAudioBackend::preloadEffect(const std::string&, const std::string& path) {
    return load(path) != nullptr;
}

void MixerAudioBackend::unloadEffect(const std::string&, const std::string& path) {
    clips_.erase(path);  // voices keep their own reference until they stop
}

void MixerAudioBackend::setEffectsVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.setVolume(SoundMixer::Bus::Effects, volume);
}

std::vector<unsigned> MixerAudioBackend::update(double now) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (file_) {
        // Worked out from the total time, so rounding does not add up over many updates. If due is
        // 1000 and 400 frames are written, 600 more are mixed.
        const size_t due = size_t(std::llround(now * SoundClip::kRate));
        if (due > rendered_) {
            const size_t frames = due - rendered_;
            // The buffer holds one sample per channel for each frame.
            buffer_.resize(frames * SoundClip::kChannels);
            mixer_.mix(buffer_.data(), frames);
            file_->append(buffer_.data(), frames);
            rendered_ = due;
        }
    }
    std::vector<unsigned> ended;
    // Only effects are reported, because the caller erases the returned numbers as effect ids; a
    // loop with id 3 would otherwise end effect 3.
    for (const SoundMixer::Key& key : mixer_.takeEnded())
        if (key.bus == SoundMixer::Bus::Effects) ended.push_back(key.id);
    return ended;
}

void MixerAudioBackend::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    // A fresh mixer drops all voices, but file_ stays in place and its frame count starts again.
    mixer_ = SoundMixer();
    clips_.clear();
    loopIds_.clear();
    rendered_ = 0;
    error_.clear();
}

std::string MixerAudioBackend::lastError() const {
    // Holds the latest decode failure; a later success does not clear it, so it means something
    // only after a failed call.
    return error_;
}

// Gives each path a lasting number: the first gets 0, the second 1, and a known path keeps its
// own. Entries are removed only by reset(), so the map's size is always an unused id.
SoundMixer::Key MixerAudioBackend::loopKey(const std::string& path) {
    auto [it, added] = loopIds_.emplace(path, unsigned(loopIds_.size()));
    return {SoundMixer::Bus::Loops, it->second};
}

bool MixerAudioBackend::preloadLoop(const std::string& path) {
    return load(path) != nullptr;
}

void MixerAudioBackend::unloadLoop(const std::string& path) {
    // Stopping first ends the voice, which would otherwise keep playing from its own reference to
    // the clip.
    stopLoop(path);
    clips_.erase(path);
}

// Resumes the loop's voice if the mixer still has one, in which case the loop argument has no
// effect; otherwise starts a new voice.
bool MixerAudioBackend::playLoop(const std::string& path, bool loop) {
    const SoundMixer::Key key = loopKey(path);
    {
        // Held only in this block, because start() locks the same non-recursive mutex and would
        // deadlock.
        std::lock_guard<std::mutex> lock(mutex_);
        if (mixer_.has(key)) {
            mixer_.resume(key);
            return true;
        }
    }
    return start(key, path, loop);
}

void MixerAudioBackend::pauseLoop(const std::string& path) {
    const SoundMixer::Key key = loopKey(path);
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.pause(key);
}

void MixerAudioBackend::stopLoop(const std::string& path) {
    const SoundMixer::Key key = loopKey(path);
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.stop(key);
}

}  // namespace engine
