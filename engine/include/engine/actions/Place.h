#pragma once
// Puts the target at a position, as an instant action.

#include "engine/actions/ActionInstant.h"
#include "engine/base/Vec2.h"

namespace engine {

class Place : public ActionInstant {
  public:
    static Place* create(const Vec2& position) { return makeAction<Place>(position); }
    explicit Place(const Vec2& position) : position_(position) {}

    Place* clone() const override { return makeAction<Place>(position_); }
    void update(double t) override;

  private:
    Vec2 position_;
};

}  // namespace engine
