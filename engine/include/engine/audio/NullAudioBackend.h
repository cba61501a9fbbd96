#pragma once
// Silence: accepts every call and plays nothing. Effects never end by
// themselves, as nothing measures them.

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
  public:
    void playMusic(const std::string&, const std::string&, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void rewindMusic() override {}
    void preloadMusic(const std::string&, const std::string&) override {}
    void setMusicVolume(float) override {}
    void playEffect(unsigned, const std::string&, const std::string&, bool, float, float, float) override {}
    void stopEffect(unsigned) override {}
    void pauseEffect(unsigned) override {}
    void resumeEffect(unsigned) override {}
    void preloadEffect(const std::string&, const std::string&) override {}
    void unloadEffect(const std::string&, const std::string&) override {}
    void setEffectsVolume(float) override {}
    std::vector<unsigned> update(double) override { return {}; }
    void reset() override {}
};

}  // namespace engine
