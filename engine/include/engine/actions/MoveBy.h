#pragma once
// Moves the target by a delta over a duration. Stackable: each update adds
// only this action's own change, so moves run side by side and positions set
// by others during the run (a drag, another move) persist. Untouched by
// others it lands exactly on start + delta. A duration of 0 jumps at once.

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

class MoveBy : public ActionInterval {
  public:
    static MoveBy* create(float duration, const Vec2& delta) { return makeAction<MoveBy>(duration, delta); }
    MoveBy(double duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}

    MoveBy* clone() const override { return makeAction<MoveBy>(duration_, delta_); }
    MoveBy* reverse() const override { return makeAction<MoveBy>(duration_, -delta_); }
    void startWithTarget(Node* target) override;
    void update(double t) override;

  protected:
    /// Extra displacement at progress t on top of the straight path (jumps).
    virtual Vec2 offsetAt(double) const { return {}; }

    Vec2 delta_;
    /// Where an untouched run ends (start + delta, or a move-to's target).
    Vec2 landing_;
    Vec2 origin_;    // position when the run started
    Vec2 start_;     // origin shifted by every outside change so far
    Vec2 previous_;  // the position this action set last
};

}  // namespace engine
