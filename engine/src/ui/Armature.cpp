#include "engine/ui/Armature.h"

#include "PictureSlot.h"
#include "engine/base/Log.h"

namespace engine::ui {
namespace {
const char* const kTickKey = "ui.armature";
}

Armature* Armature::create(const std::string& name) {
    return createObject<Armature>([&name](Armature* a) { return a->initWithName(name); });
}

Armature::Armature() : picture_(std::make_unique<PictureSlot>(this, 0)), animation_(*this) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Armature::~Armature() = default;

bool Armature::initWithName(const std::string& name) {
    name_ = name;
    const ArmatureData::Armature* data = ArmatureData::find(name);
    if (!data) {
        log("Armature: create without data: %s", name.c_str());
        return true;
    }
    data_ = *data;
    if (!data_.animations.empty()) {
        showFrame(data_.animations.begin()->second.frames.front());
        setContentSize(picture_->naturalSize());
        picture_->fit(getContentSize());
    }
    schedule([this](float dt) { animation_.update(dt); }, kTickKey, 0);
    return true;
}

void Armature::showFrame(const std::string& file) {
    if (file == picture_->file() && !picture_->empty()) return;
    picture_->load(file);
    picture_->fit(getContentSize());
}

const std::string& Armature::getShownFrame() const { return picture_->file(); }

}  // namespace engine::ui
