#pragma once
// The animation player of an armature node: plays one of its flip-book
// animations, a frame every `delay` seconds of the node's ticks.

#include <string>

#include "engine/ui/ArmatureData.h"

namespace engine::ui {

class Armature;

class ArmatureAnimation {
public:
    explicit ArmatureAnimation(Armature& owner) : owner_(owner) {}

    /// loop: 1 endless, 0 once, −1 the animation's own default. blendTime is
    /// accepted for compatibility and ignored. An unknown name logs and does
    /// nothing.
    bool play(const std::string& name, int blendTime = -1, int loop = -1);
    void stop();
    bool isPlaying() const { return playing_; }
    /// The last animation played and whether it loops (tests).
    const std::string& getCurrentName() const { return name_; }
    bool isLooping() const { return loop_; }
    int getFrameIndex() const { return frame_; }

    /// Advances by dt seconds (the owner's per-tick call).
    void update(double dt);

private:
    Armature& owner_;
    const ArmatureData::Animation* animation_ = nullptr;
    std::string name_;
    bool loop_ = false;
    bool playing_ = false;
    double elapsed_ = 0;
    int frame_ = 0;
};

}  // namespace engine::ui
