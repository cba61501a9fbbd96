#pragma once
// The data of a frame animation: ordered sprite frames (retained), a delay
// per frame in seconds, loops (≥ 1, or −1 endless) and whether the sprite
// goes back to its original frame when the animation completes.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefVector.h"

namespace engine {

class SpriteFrame;

class FrameAnimation : public Ref {
  public:
    static constexpr int kEndless = -1;

    /// Null (logged) without frames, with a delay ≤ 0 or with loops 0 or below −1.
    static FrameAnimation* create(const Vector<SpriteFrame*>& frames, float delayPerFrame, int loops = 1);
    /// Frames of whole pictures through the texture cache; null (logged) when
    /// one of them cannot be loaded.
    static FrameAnimation* createWithFiles(const std::vector<std::string>& files, float delayPerFrame,
                                           int loops = 1);

    const Vector<SpriteFrame*>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delay_; }
    int getLoops() const { return loops_; }
    void setLoops(int loops);
    bool getRestoreOriginalFrame() const { return restore_; }
    void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
    /// frames × delay × loops; infinite when endless.
    double getDuration() const;

    FrameAnimation() = default;

  private:
    Vector<SpriteFrame*> frames_;
    float delay_ = 0;
    int loops_ = 1;
    bool restore_ = false;
};

}  // namespace engine
