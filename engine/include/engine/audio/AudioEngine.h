#pragma once
// The simple audio engine: one music track and any number of effects.
//
// Names resolve through FileUtils. playEffect returns an id of at least 1,
// unique in the process and never all bits set; 0 means failure. Calls with an
// unknown, finished, 0 or all-bits-set id are ignored. Scene changes never stop
// sounds. Entering the background pauses the playing effects and coming back
// resumes exactly those; music is left to the game. Main thread only.

#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

class AudioEngine {
  public:
    /// The one engine (silent backend until a host or test sets one); never destroyed.
    static AudioEngine& getInstance();

    /// Replaces the backend; sounds playing on the old one are forgotten.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // --- music ---------------------------------------------------------------

    /// Stops the current music and starts this one from the beginning (the
    /// same name again included). A name that does not resolve, or a file
    /// the backend cannot play, logs one line and leaves the music stopped.
    void playMusic(const std::string& name, bool loop = false);
    void stopMusic();
    /// Only while playing.
    void pauseMusic();
    /// Only while paused.
    void resumeMusic();
    /// Starts the current music again from the beginning (not when stopped).
    void rewindMusic();
    bool isMusicPlaying() const { return musicState_ == AudioState::Playing; }
    AudioState musicState() const { return musicState_; }
    void preloadMusic(const std::string& name);
    /// 0 to 1 (clamped).
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    // --- effects -------------------------------------------------------------

    /// 0 (and one log line) when the name does not resolve or the file cannot be played.
    unsigned playEffect(const std::string& name, bool loop = false, float pitch = 1, float pan = 0,
                        float gain = 1);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    /// Leaves the music alone.
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const std::string& name);
    /// Also stops the effect's instances.
    void unloadEffect(const std::string& name);
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    /// Playing or Paused for an active effect, Stopped otherwise.
    AudioState effectState(unsigned id) const;

    // --- frame loop and lifecycle -----------------------------------------------

    /// Advances audio time by one tick, so effects can end by themselves.
    void update(double dt);
    void enterBackground();
    void enterForeground();

    /// Back to the start: no sounds, ids from 1, volumes 1, the backend reset.
    void resetForTests();
    /// The id the next effect gets (tests of the wrap-around).
    void setNextIdForTests(unsigned id) { nextId_ = id; }

  private:
    AudioEngine();
    struct Effect {
        std::string name;
        AudioState state;
    };
    /// The active effect, null for ignored ids.
    Effect* find(unsigned id);
    void setEffectState(unsigned id, AudioState from, AudioState to);

    std::unique_ptr<AudioBackend> backend_;
    AudioState musicState_ = AudioState::Stopped;
    float musicVolume_ = 1, effectsVolume_ = 1;
    std::map<unsigned, Effect> effects_;  // playing or paused
    std::set<unsigned> pausedByBackground_;
    unsigned nextId_ = 1;
    double time_ = 0;
};

}  // namespace engine
