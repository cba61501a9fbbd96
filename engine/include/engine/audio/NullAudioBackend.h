#pragma once
// Silence: accepts every call and plays nothing. A non-looping effect takes no
// time, so it ends at the next update; a loop plays until it is stopped.

#include <set>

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
    bool playEffect(unsigned id, const std::string&, const std::string&, bool loop, float, float,
                    float) override {
        if (!loop) ending_.insert(id);
        return true;
    }
    void stopEffect(unsigned id) override {
        ending_.erase(id);
        paused_.erase(id);
    }
    void pauseEffect(unsigned id) override {
        if (ending_.erase(id)) paused_.insert(id);
    }
    void resumeEffect(unsigned id) override {
        if (paused_.erase(id)) ending_.insert(id);
    }
    bool preloadEffect(const std::string&, const std::string&) override { return true; }
    void unloadEffect(const std::string&, const std::string&) override {}
    void setEffectsVolume(float) override {}
    std::vector<unsigned> update(double) override {
        std::vector<unsigned> ended(ending_.begin(), ending_.end());
        ending_.clear();
        return ended;
    }
    void reset() override {
        ending_.clear();
        paused_.clear();
    }

  private:
    std::set<unsigned> ending_;  // non-looping effects playing: they end at the next update
    std::set<unsigned> paused_;  // non-looping effects paused
};

}  // namespace engine
