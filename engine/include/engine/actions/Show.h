#pragma once
// Makes the target visible, as an instant action; its reverse is Hide.

#include "engine/actions/ActionInstant.h"

namespace engine {

class Show : public ActionInstant {
  public:
    static Show* create() { return makeAction<Show>(); }

    Show* clone() const override { return makeAction<Show>(); }
    ActionInstant* reverse() const override;
    void update(double t) override;
};

}  // namespace engine
