#pragma once
// The game's one sound front end: background music and effects through the
// engine's audio engine, gated by three switches kept in the settings store
// ("AllAudio", "BgMusic", "EffectMusic"; missing keys read true). The switches
// are read once, when the singleton is made, and written only by
// saveAudioConfig. Stopping and pausing are never gated; playing and resuming
// are.

#include <string>
#include <vector>

namespace engine {
class AudioEngine;
}

class AudioUtil {
  public:
    /// Made on first use (then the switches are read); never freed.
    static AudioUtil* getInstance();
    virtual ~AudioUtil() = default;

    /// The id returned when nothing was played.
    static constexpr unsigned kNoSound = static_cast<unsigned>(-1);

    // ---- music ----------------------------------------------------------------
    /// Remembers the path; when music may play, restarts it from the beginning,
    /// looping. Blocked or empty: whatever plays goes on.
    void playBackGroundMusic(const std::string& path);
    void stopBackGroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void preloadBackgroundMusic(const std::string& path);

    // ---- effects --------------------------------------------------------------
    /// The effect's id, or kNoSound when effects are off.
    unsigned playEffect(const std::string& path, bool loop);
    /// Stops the old effect first, only when effects may play.
    unsigned playEffectWithStop(const std::string& path, bool loop, unsigned oldId);
    /// One of the paths at random (lrand48); kNoSound for an empty list.
    unsigned playRandomEffect(const std::vector<std::string>& paths);
    void stopEffectBySoundId(unsigned id);
    void stopAllEffect();
    void preloadEffect(const std::string& path);

    // ---- switches -------------------------------------------------------------
    void loadAudioConfig();
    /// Writes the three switches, then flushes the store.
    void saveAudioConfig();
    void exitStopAndSaveConfig();
    void closeBgMusic();
    void closeAllEffect();
    void closeAllAudio();
    void openBgMusic();
    void openAllEffect();
    void openAllAudio();
    void switchAllAudio();

    const std::string& getCurrentMusic() const { return m_currentMusic; }

    /// Master switch; a change counts from the next request.
    bool m_allAudio = true;
    bool m_bgMusic = true;
    bool m_effectMusic = true;

    static constexpr const char* kAllAudioKey = "AllAudio";
    static constexpr const char* kBgMusicKey = "BgMusic";
    static constexpr const char* kEffectKey = "EffectMusic";

    /// Whether effects sound now: the master and the effects switch are on.
    bool effectsAllowed() const { return m_allAudio && m_effectMusic; }

  private:
    AudioUtil();
    bool musicAllowed() const { return m_allAudio && m_bgMusic; }

    static AudioUtil* m_pAudioUtil;
    engine::AudioEngine& m_audioEngine;
    std::string m_currentMusic;
};
