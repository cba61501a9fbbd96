/*
 * Tracks the state of music and effects and passes the work on to a replaceable backend. Names are
 * resolved to paths first, and failures are logged rather than thrown. Calls that do not fit the
 * recorded state are dropped before they reach the backend. An effect is known by its id from
 * playEffect() until it is stopped or the backend's update() reports it as ended.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

constexpr unsigned kInvalidId = std::numeric_limits<unsigned>::max();

float clampVolume(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Returns an empty path after logging when the file is not found; callers must check for that.
std::string resolve(const std::string& name, const char* operation) {
    std::string path = FileUtils::getInstance().fullPathForFilename(name);
    if (path.empty()) warn("audio: %s failed: %s (no such file)", operation, name.c_str());
    return path;
}

// One line for a file the backend could not play.
bool played(bool ok, const AudioBackend& backend, const char* operation, const std::string& name) {
    if (!ok) warn("audio: %s failed: %s (%s)", operation, name.c_str(), backend.lastError().c_str());
    return ok;
}

}  // namespace

AudioEngine& AudioEngine::getInstance() {
    // Never deleted, so it outlives static objects that may still use it during exit.
    static AudioEngine* instance = new AudioEngine;
    return *instance;
}

// The null backend makes every call valid before a real one is set.
AudioEngine::AudioEngine() : backend_(std::make_unique<NullAudioBackend>()) {}

// The backend must not be null, as it is used at once. Playback state belongs to the old backend
// and is forgotten, while the volumes are kept and sent to the new one.
void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    musicState_ = AudioState::Stopped;
    effects_.clear();
    pausedByBackground_.clear();
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectsVolume(effectsVolume_);
}

void AudioEngine::resetForTests() {
    backend_->reset();
    musicState_ = AudioState::Stopped;
    musicVolume_ = effectsVolume_ = 1;
    effects_.clear();
    pausedByBackground_.clear();
    nextId_ = 1;
    time_ = 0;
}

void AudioEngine::playMusic(const std::string& name, bool loop) {
    // The old track stops before the new name is looked up, so a failed call leaves no music
    // playing.
    if (musicState_ != AudioState::Stopped) backend_->stopMusic();
    musicState_ = AudioState::Stopped;
    std::string path = resolve(name, "playMusic");
    if (path.empty() || !played(backend_->playMusic(name, path, loop), *backend_, "playMusic", name)) return;
    musicState_ = AudioState::Playing;
}

void AudioEngine::stopMusic() {
    if (musicState_ == AudioState::Stopped) return;
    backend_->stopMusic();
    musicState_ = AudioState::Stopped;
}

void AudioEngine::pauseMusic() {
    if (musicState_ != AudioState::Playing) return;
    backend_->pauseMusic();
    musicState_ = AudioState::Paused;
}

void AudioEngine::resumeMusic() {
    if (musicState_ != AudioState::Paused) return;
    backend_->resumeMusic();
    musicState_ = AudioState::Playing;
}

void AudioEngine::rewindMusic() {
    if (musicState_ == AudioState::Stopped) return;
    backend_->rewindMusic();
    // Paused music counts as playing again after a rewind.
    musicState_ = AudioState::Playing;
}

void AudioEngine::preloadMusic(const std::string& name) {
    std::string path = resolve(name, "preloadMusic");
    if (!path.empty()) played(backend_->preloadMusic(name, path), *backend_, "preloadMusic", name);
}

void AudioEngine::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    backend_->setMusicVolume(musicVolume_);
}

// Returns the id of the new effect, or 0 when the file is missing or the backend refuses it.
unsigned AudioEngine::playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) {
    std::string path = resolve(name, "playEffect");
    if (path.empty()) return 0;
    // Skip the two ids that mean "none" when the counter wraps, and ids still
    // in use by a long loop.
    unsigned id = nextId_;
    while (id == 0 || id == kInvalidId || effects_.count(id)) id = id + 1;
    if (!played(backend_->playEffect(id, name, path, loop, pitch, pan, gain), *backend_, "playEffect", name))
        return 0;
    // Moves on only after a success, so a failed call uses up no id. When it reaches kInvalidId,
    // the next search steps over that and 0 to reach 1.
    nextId_ = id + 1;
    effects_[id] = {name, AudioState::Playing};
    return id;
}

AudioEngine::Effect* AudioEngine::find(unsigned id) {
    auto it = effects_.find(id);
    return it == effects_.end() ? nullptr : &it->second;
}

void AudioEngine::stopEffect(unsigned id) {
    if (!find(id)) return;
    backend_->stopEffect(id);
    effects_.erase(id);
    pausedByBackground_.erase(id);
}

void AudioEngine::setEffectState(unsigned id, AudioState from, AudioState to) {
    Effect* effect = find(id);
    // An unknown id or a state other than the expected one does nothing, so pausing twice reaches
    // the backend once.
    if (!effect || effect->state != from) return;
    if (to == AudioState::Paused) {
        backend_->pauseEffect(id);
    } else {
        backend_->resumeEffect(id);
    }
    effect->state = to;
}

void AudioEngine::pauseEffect(unsigned id) {
    setEffectState(id, AudioState::Playing, AudioState::Paused);
}

void AudioEngine::resumeEffect(unsigned id) {
    setEffectState(id, AudioState::Paused, AudioState::Playing);
    // A resume asked for by the caller also cancels the one planned for the return to the
    // foreground.
    pausedByBackground_.erase(id);
}

void AudioEngine::stopAllEffects() {
    for (const auto& [id, effect] : effects_) backend_->stopEffect(id);
    effects_.clear();
    pausedByBackground_.clear();
}

void AudioEngine::pauseAllEffects() {
    // pauseEffect() changes only the stored state and erases nothing from the map, so this loop
    // stays valid.
    for (const auto& [id, effect] : effects_) pauseEffect(id);
}

void AudioEngine::resumeAllEffects() {
    for (const auto& [id, effect] : effects_) resumeEffect(id);
}

void AudioEngine::preloadEffect(const std::string& name) {
    std::string path = resolve(name, "preloadEffect");
    if (!path.empty()) played(backend_->preloadEffect(name, path), *backend_, "preloadEffect", name);
}

void AudioEngine::unloadEffect(const std::string& name) {
    // Ids are collected first because stopEffect() erases from the map being walked.
    std::vector<unsigned> ids;
    for (const auto& [id, effect] : effects_) {
        if (effect.name == name) ids.push_back(id);
    }
    for (unsigned id : ids) stopEffect(id);
    backend_->unloadEffect(name, FileUtils::getInstance().fullPathForFilename(name));
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    backend_->setEffectsVolume(effectsVolume_);
}

// Ended and unknown ids both read as Stopped.
AudioState AudioEngine::effectState(unsigned id) const {
    auto it = effects_.find(id);
    return it == effects_.end() ? AudioState::Stopped : it->second.state;
}

void AudioEngine::update(double dt) {
    time_ += dt;
    // The backend gets the running total, not dt, and returns the effects that ended by
    // themselves.
    for (unsigned id : backend_->update(time_)) {
        effects_.erase(id);
        pausedByBackground_.erase(id);
    }
}

void AudioEngine::enterBackground() {
    for (const auto& [id, effect] : effects_) {
        // Effects that were already paused are not recorded, so they stay paused on return.
        if (effect.state != AudioState::Playing) continue;
        pauseEffect(id);
        pausedByBackground_.insert(id);
    }
}

void AudioEngine::enterForeground() {
    std::set<unsigned> ids;
    // Swapped out first, because resumeEffect() erases from pausedByBackground_ and would upset a
    // loop over it.
    ids.swap(pausedByBackground_);
    for (unsigned id : ids) resumeEffect(id);
}

}  // namespace engine
