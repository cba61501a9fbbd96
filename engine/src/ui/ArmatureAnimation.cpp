/*
 * Plays an armature's named animations as a tagged action on its display sprite. The tag is the
 * link between the methods: play() replaces the action carrying it, while stop() and isPlaying()
 * look it up.
 */
#include "engine/ui/ArmatureAnimation.h"

#include "engine/base/Log.h"
#include "engine/render/FrameAnimate.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Armature.h"

namespace engine::ui {
namespace {
constexpr int kAnimateTag = 0x5a01;
}

bool ArmatureAnimation::play(const std::string& name, int /*blendTime*/, int loop) {
    const auto& animations = owner_.getData().animations;
    auto it = animations.find(name);
    FrameAnimation* frames = nullptr;
    bool loops = false;
    if (it != animations.end()) {
        // A negative loop takes the setting from the data, 0 plays once and a positive value
        // repeats without end.
        loops = loop < 0 ? it->second.loop : loop != 0;
        frames = FrameAnimation::createWithFiles(it->second.frames, float(it->second.delay),
                                                 loops ? FrameAnimation::kEndless : 1);
    }
    FrameAnimate* animate = frames ? FrameAnimate::create(frames) : nullptr;
    // Checked before the old action is stopped, so a failed play() leaves the current animation,
    // name_ and loop_ untouched.
    if (!animate) {
        warn("Armature: play failed: %s", name.c_str());
        return false;
    }
    name_ = name;
    loop_ = loops;
    Sprite* display = owner_.getDisplay();
    display->stopActionByTag(kAnimateTag);
    display->setFrame(frames->getFrames().front());  // the first frame at once, not at the next tick
    animate->setTag(kAnimateTag);
    display->runAction(animate);
    return true;
}

void ArmatureAnimation::stop() {
    owner_.getDisplay()->stopActionByTag(kAnimateTag);
}

bool ArmatureAnimation::isPlaying() const {
    return owner_.getDisplay()->getActionByTag(kAnimateTag) != nullptr;
}

}  // namespace engine::ui
