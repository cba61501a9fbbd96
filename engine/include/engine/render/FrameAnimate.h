#pragma once
// Runs a frame animation on a sprite: frame 0 when it starts, then at elapsed
// time t the frame floor(t / delay) mod n. With finite loops it ends after
// n · delay · loops on the last frame (the original frame when the animation
// restores it); endless animations never end. Stopping leaves the shown
// frame; the same action may run again and restarts at frame 0.

#include "engine/actions/ActionInterval.h"

namespace engine {

class FrameAnimation;
class Sprite;
class SpriteFrame;

class FrameAnimate : public ActionInterval {
  public:
    /// Null (logged) for a null animation.
    static FrameAnimate* create(FrameAnimation* animation);
    explicit FrameAnimate(FrameAnimation* animation);
    ~FrameAnimate() override;

    FrameAnimation* getAnimation() const { return animation_; }

    FrameAnimate* clone() const override;
    /// The frames in reverse order, same timing.
    FrameAnimate* reverse() const override;
    /// The target must be a sprite; other nodes are left alone (logged).
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void update(double t) override;
    void stop() override;

  private:
    void showAt(double seconds);
    void show(SpriteFrame* frame, long index);

    FrameAnimation* animation_;
    Sprite* sprite_ = nullptr;
    SpriteFrame* original_ = nullptr;
    long shown_ = -1;  // index of the frame shown, -1 none (or the original)
};

}  // namespace engine
