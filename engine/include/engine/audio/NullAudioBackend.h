#pragma once
// Silence: accepts every call and plays nothing. Effects never end by
// themselves, as nothing measures them.

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
  public:
    bool playMusic(const std::string&, const std::string&, bool) override { return true; }
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void rewindMusic() override {}
    bool preloadMusic(const std::string&, const std::string&) override { return true; }
    void setMusicVolume(float) override {}
    bool playEffect(unsigned, const std::string&, const std::string&, bool, float, float, float) override {
        return true;
    }
    void stopEffect(unsigned) override {}
    void pauseEffect(unsigned) override {}
    void resumeEffect(unsigned) override {}
    bool preloadEffect(const std::string&, const std::string&) override { return true; }
    void unloadEffect(const std::string&, const std::string&) override {}
    void setEffectsVolume(float) override {}
    std::vector<unsigned> update(double) override { return {}; }
    void reset() override {}
};

}  // namespace engine
