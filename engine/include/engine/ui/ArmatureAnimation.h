#pragma once
// The animation player of an armature node: plays one of its flip-book
// animations on the armature's display sprite, a frame every `delay` seconds.

#include <string>

namespace engine::ui {

class Armature;

class ArmatureAnimation {
  public:
    explicit ArmatureAnimation(Armature& owner) : owner_(owner) {}

    /// loop: 1 endless, 0 once, −1 the animation's own default. blendTime is
    /// accepted for compatibility and ignored. An unknown name (or pictures
    /// that cannot be loaded) logs and does nothing.
    bool play(const std::string& name, int blendTime = -1, int loop = -1);
    void stop();
    bool isPlaying() const;
    /// The last animation played and whether it loops (tests).
    const std::string& getCurrentName() const { return name_; }
    bool isLooping() const { return loop_; }

  private:
    Armature& owner_;
    std::string name_;
    bool loop_ = false;
};

}  // namespace engine::ui
