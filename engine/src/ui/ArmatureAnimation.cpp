#include "engine/ui/ArmatureAnimation.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/ui/Armature.h"

namespace engine::ui {

bool ArmatureAnimation::play(const std::string& name, int /*blendTime*/, int loop) {
    const auto& animations = owner_.getData().animations;
    auto it = animations.find(name);
    if (it == animations.end()) {
        log("Armature: play failed: %s", name.c_str());
        return false;
    }
    animation_ = &it->second;
    name_ = name;
    loop_ = loop < 0 ? animation_->loop : loop != 0;
    playing_ = true;
    elapsed_ = 0;
    frame_ = 0;
    owner_.showFrame(animation_->frames.front());
    return true;
}

void ArmatureAnimation::stop() { playing_ = false; }

void ArmatureAnimation::update(double dt) {
    if (!playing_ || !animation_) return;
    elapsed_ += dt;
    const int count = static_cast<int>(animation_->frames.size());
    long long passed = static_cast<long long>(std::floor(elapsed_ / animation_->delay + 1e-6));
    if (!loop_ && passed >= count - 1) {
        frame_ = count - 1;
        playing_ = false;  // rests on the last frame
    } else {
        frame_ = static_cast<int>(passed % count);
    }
    owner_.showFrame(animation_->frames[frame_]);
}

}  // namespace engine::ui
