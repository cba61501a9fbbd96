#pragma once
// Moves the target to a position: a stackable move by (end - start), where
// start is read when the action starts. Untouched, it lands exactly on end.

#include "engine/actions/MoveBy.h"

namespace engine {

class MoveTo : public MoveBy {
  public:
    static MoveTo* create(float duration, const Vec2& end) { return makeAction<MoveTo>(duration, end); }
    MoveTo(double duration, const Vec2& end) : MoveBy(duration, Vec2()), end_(end) {}

    MoveTo* clone() const override { return makeAction<MoveTo>(duration_, end_); }
    MoveTo* reverse() const override { return noReverse(); }
    void startWithTarget(Node* target) override;

  private:
    Vec2 end_;
};

}  // namespace engine
