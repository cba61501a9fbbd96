#pragma once
// A node that shows an armature's flip-book animations through a display
// sprite centred in it. Its content size is that of its first frame (of the
// first animation by name); without data for the name it is an empty node
// (logged).

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/ArmatureAnimation.h"
#include "engine/ui/ArmatureData.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

class Armature : public Node {
  public:
    static Armature* create(const std::string& name);
    Armature();
    ~Armature() override;

    const std::string& getArmatureName() const { return name_; }
    ArmatureAnimation& getAnimation() { return animation_; }
    const ArmatureData::Armature& getData() const { return data_; }
    /// The sprite the frames are shown on.
    Sprite* getDisplay() const { return display_; }

  private:
    bool initWithName(const std::string& name);

    std::string name_;
    ArmatureData::Armature data_;  // a copy: later registrations do not change a live node
    Sprite* display_ = nullptr;
    ArmatureAnimation animation_;
};

}  // namespace engine::ui
