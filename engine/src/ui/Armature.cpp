/*
 * Shows a named armature through one child sprite, sized by the first frame of its first
 * animation; animation_ later plays on that sprite.
 */
#include "engine/ui/Armature.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

namespace engine::ui {

Armature* Armature::create(const std::string& name) {
    return createObject<Armature>([&name](Armature* a) { return a->initWithName(name); });
}

Armature::Armature() : animation_(*this) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Armature::~Armature() {
    if (display_) display_->release();
}

bool Armature::initWithName(const std::string& name) {
    name_ = name;
    display_ = Sprite::create();
    if (!display_) return false;
    // A reference of its own, released in the destructor, keeps display_ valid even if the child
    // is removed.
    display_->retain();
    addChild(display_);
    const ArmatureData::Armature* data = ArmatureData::find(name);
    if (!data) {
        warn("Armature: create without data: %s", name.c_str());
        return true;
    }
    data_ = *data;
    // Needs no empty check: readArmature() refuses armatures without animations and animations
    // without frames.
    const std::string& first = data_.animations.begin()->second.frames.front();
    if (display_->setTexture(first)) setContentSize(display_->getContentSize());
    display_->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
    return true;
}

}  // namespace engine::ui
