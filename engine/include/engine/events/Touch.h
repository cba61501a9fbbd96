#pragma once
// One finger on the screen, from its press to its release. Locations are
// design points (y up, the running scene's space).

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {

class Touch : public Ref {
  public:
    /// A touch pressed at a design location.
    static Touch* create(int id, const Vec2& location);

    int getID() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previous_; }
    const Vec2& getStartLocation() const { return start_; }
    /// location − previous location.
    Vec2 getDelta() const { return location_ - previous_; }
    /// The location in view pixels, y down (through the director's view; the
    /// window height flips y when there is no view).
    Vec2 getLocationInView() const;

    /// The finger moved: the old location becomes the previous one.
    void moveTo(const Vec2& location);

  private:
    Touch(int id, const Vec2& location)
        : id_(id), location_(location), previous_(location), start_(location) {}

    int id_;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

}  // namespace engine
