/*
 * Plays a frame animation on a sprite by turning elapsed time into a frame index. A finite
 * animation runs through the interval base, whose progress reaches update as t; an endless one
 * bypasses the base in step and hands its own running time to showAt. Both paths end in show,
 * which skips a frame that is already up. startWithTarget must come first, since it sets the
 * sprite and resets the shown index; stop drops the sprite, after which show does nothing.
 */
#include "engine/render/FrameAnimate.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

FrameAnimate* FrameAnimate::create(FrameAnimation* animation) {
    if (!animation) {
        warn("FrameAnimate: create failed: no animation");
        return nullptr;
    }
    return makeAction<FrameAnimate>(animation);
}

FrameAnimate::FrameAnimate(FrameAnimation* animation)
    : ActionInterval(animation->getDuration()), animation_(animation) {
    animation_->retain();
}

FrameAnimate::~FrameAnimate() {
    animation_->release();
    if (original_) original_->release();
}

FrameAnimate* FrameAnimate::clone() const {
    return makeAction<FrameAnimate>(animation_);
}

FrameAnimate* FrameAnimate::reverse() const {
    Vector<SpriteFrame*> frames;
    const auto& forward = animation_->getFrames().raw();
    for (auto it = forward.rbegin(); it != forward.rend(); ++it) frames.pushBack(*it);
    FrameAnimation* backward =
        FrameAnimation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    backward->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(backward);
}

void FrameAnimate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_) warn("FrameAnimate: start failed: the target is not a sprite");
    // A restarted action may still hold the frame saved by its last run, so that one is released
    // first.
    if (original_) original_->release();
    original_ = nullptr;
    if (sprite_ && animation_->getRestoreOriginalFrame()) {
        original_ = sprite_->frame();
        if (original_) original_->retain();
    }
    // No index equals -1, so the first frame is set even if the last run ended on frame 0.
    shown_ = -1;
    showAt(0);
}

void FrameAnimate::step(double dt) {
    if (animation_->getLoops() != FrameAnimation::kEndless) {
        ActionInterval::step(dt);
        return;
    }
    elapsed_ += dt;
    showAt(elapsed_);
}

void FrameAnimate::update(double t) {
    // At t = 1 showAt would wrap round to frame 0 (4 frames of 0.5 s: 2 s is unit 4, and 4 mod 4
    // is 0), so the end is handled apart.
    if (t < 1 || animation_->getLoops() == FrameAnimation::kEndless) {
        showAt(t * duration_);
        return;
    }
    const auto& frames = animation_->getFrames();
    if (original_)
        show(original_, -1);
    else
        show(frames.back(), long(frames.size()) - 1);
}

void FrameAnimate::stop() {
    sprite_ = nullptr;
    ActionInterval::stop();
}

void FrameAnimate::showAt(double seconds) {
    // The negated test also catches NaN, which is what t = 0 times an infinite duration gives.
    if (!(seconds >= 0) || std::isinf(seconds)) seconds = 0;  // endless inside a composite: t is 0
    const auto& frames = animation_->getFrames();
    // A hair of tolerance, so a time that lands on a frame boundary through
    // t · duration shows the frame that starts there.
    const double units = seconds / animation_->getDelayPerUnit() + 1e-6;
    const long index = static_cast<long>(std::fmod(std::floor(units), double(frames.size())));
    show(frames.at(size_t(index)), index);
}

void FrameAnimate::show(SpriteFrame* frame, long index) {
    if (!sprite_ || (index >= 0 && index == shown_)) return;
    shown_ = index;
    sprite_->setFrame(frame);
}

}  // namespace engine
