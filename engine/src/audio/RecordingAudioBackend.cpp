/*
 * Answers audio calls without making a sound: it logs them and keeps enough state for music and
 * effects to be queried. Time moves only in update, which is also where one-shot effects age and
 * end. The effect table holds sounds by id, and the timed set names the non-looping ones that are
 * playing; playing, state changes and update must keep the two in step. File paths are ignored.
 */
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

namespace {
constexpr double kDefaultDuration = 1.0;
}

// Stamps the call with the time of the latest update, then drops the oldest entries beyond the
// capacity.
void RecordingAudioBackend::record(const std::string& operation, const std::string& name, bool loop,
                                   unsigned id, float pitch, float pan, float gain) {
    calls_.push_back({now_, operation, name, loop, id, pitch, pan, gain});
    while (calls_.size() > callCapacity_) calls_.pop_front();
}

std::vector<std::string> RecordingAudioBackend::operations() const {
    std::vector<std::string> ops;
    for (const Call& c : calls_) ops.push_back(c.operation);
    return ops;
}

// An id that was never played reads as Stopped, while a sound that ran out stays in the table and
// reads as Ended.
AudioState RecordingAudioBackend::effectState(unsigned id) const {
    auto it = effects_.find(id);
    return it == effects_.end() ? AudioState::Stopped : it->second.state;
}

std::string RecordingAudioBackend::effectName(unsigned id) const {
    auto it = effects_.find(id);
    return it == effects_.end() ? std::string() : it->second.name;
}

bool RecordingAudioBackend::effectLoop(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && it->second.loop;
}

std::vector<unsigned> RecordingAudioBackend::playingEffects() const {
    std::vector<unsigned> ids;
    for (const auto& [id, sound] : effects_) {
        if (sound.state == AudioState::Playing) ids.push_back(id);
    }
    return ids;
}

bool RecordingAudioBackend::playMusic(const std::string& name, const std::string&, bool loop) {
    record("playMusic", name, loop);
    music_ = {name, loop, AudioState::Playing, 0};
    return true;
}

void RecordingAudioBackend::stopMusic() {
    record("stopMusic", music_.name, music_.loop);
    music_.state = AudioState::Stopped;
}

void RecordingAudioBackend::pauseMusic() {
    record("pauseMusic", music_.name, music_.loop);
    music_.state = AudioState::Paused;
}

void RecordingAudioBackend::resumeMusic() {
    record("resumeMusic", music_.name, music_.loop);
    music_.state = AudioState::Playing;
}

void RecordingAudioBackend::rewindMusic() {
    record("rewindMusic", music_.name, music_.loop);
    music_.state = AudioState::Playing;
    music_.played = 0;
}

bool RecordingAudioBackend::preloadMusic(const std::string& name, const std::string&) {
    record("preloadMusic", name);
    return true;
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    record("setMusicVolume", "", false, 0, 1, 0, volume);
    musicVolume_ = volume;
}

// Playing on a used id replaces its sound and starts its clock at 0. The looping case has to erase
// the id, since the sound it replaces may be a one-shot that is still timed.
bool RecordingAudioBackend::playEffect(unsigned id, const std::string& name, const std::string&, bool loop,
                                       float pitch, float pan, float gain) {
    record("playEffect", name, loop, id, pitch, pan, gain);
    effects_[id] = {name, loop, AudioState::Playing, 0};
    if (loop)
        timed_.erase(id);
    else
        timed_.insert(id);
    return true;
}

// Moves a sound on only if it is in the expected state; equal from and to make the move
// unconditional, which lets stopEffect stop paused sounds too. Leaving the timed set freezes the
// played time: a one-shot paused at 0.4 s of a 1 s duration has 0.6 s left when resumed.
void RecordingAudioBackend::setEffectState(unsigned id, AudioState from, AudioState to) {
    auto it = effects_.find(id);
    if (it == effects_.end() || (it->second.state != from && from != to)) return;
    it->second.state = to;
    if (to == AudioState::Playing && !it->second.loop)
        timed_.insert(id);
    else
        timed_.erase(id);
}

void RecordingAudioBackend::stopEffect(unsigned id) {
    record("stopEffect", effectName(id), effectLoop(id), id);
    setEffectState(id, AudioState::Stopped, AudioState::Stopped);
}

void RecordingAudioBackend::pauseEffect(unsigned id) {
    record("pauseEffect", effectName(id), effectLoop(id), id);
    setEffectState(id, AudioState::Playing, AudioState::Paused);
}

void RecordingAudioBackend::resumeEffect(unsigned id) {
    record("resumeEffect", effectName(id), effectLoop(id), id);
    setEffectState(id, AudioState::Paused, AudioState::Playing);
}

bool RecordingAudioBackend::preloadEffect(const std::string& name, const std::string&) {
    record("preloadEffect", name);
    return true;
}

void RecordingAudioBackend::unloadEffect(const std::string& name, const std::string&) {
    record("unloadEffect", name);
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    record("setEffectsVolume", "", false, 0, 1, 0, volume);
    effectsVolume_ = volume;
}

std::vector<unsigned> RecordingAudioBackend::update(double now) {
    double dt = now - now_;
    now_ = now;
    std::vector<unsigned> ended;
    // Every timed id has an entry in the effect table, so the lookup inserts nothing. Ended ids
    // are erased after the loop, because erasing them here would invalidate its iterator.
    for (unsigned id : timed_) {
        Sound& sound = effects_[id];
        sound.played += dt;
        auto d = durations_.find(sound.name);
        // A little slack so 60 ticks of 1/60 s make one second.
        if (sound.played + 1e-9 >= (d == durations_.end() ? kDefaultDuration : d->second)) {
            sound.state = AudioState::Ended;
            ended.push_back(id);
        }
    }
    for (unsigned id : ended) timed_.erase(id);
    return ended;
}

// The temporary takes the current capacity before the assignment overwrites the rest.
void RecordingAudioBackend::reset() {
    *this = RecordingAudioBackend(callCapacity_);
}

}  // namespace engine
