#pragma once
// A node that shows an armature's flip-book animations. Its content size is
// that of its first frame (of the first animation by name); without data for
// the name it is an empty node (logged).

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/ArmatureAnimation.h"
#include "engine/ui/ArmatureData.h"

namespace engine::ui {

class PictureSlot;

class Armature : public Node {
public:
    static Armature* create(const std::string& name);
    Armature();
    ~Armature() override;

    const std::string& getArmatureName() const { return name_; }
    ArmatureAnimation& getAnimation() { return animation_; }
    const ArmatureData::Armature& getData() const { return data_; }

    /// Shows the picture (the animation's call).
    void showFrame(const std::string& file);
    /// The picture shown now, "" for none.
    const std::string& getShownFrame() const;

private:
    bool initWithName(const std::string& name);

    std::string name_;
    ArmatureData::Armature data_;  // a copy: later registrations do not change a live node
    std::unique_ptr<PictureSlot> picture_;
    ArmatureAnimation animation_;
};

}  // namespace engine::ui
