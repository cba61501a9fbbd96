#pragma once
// Hides the target, as an instant action; its reverse is Show.

#include "engine/actions/ActionInstant.h"

namespace engine {

class Hide : public ActionInstant {
  public:
    static Hide* create() { return makeAction<Hide>(); }

    Hide* clone() const override { return makeAction<Hide>(); }
    ActionInstant* reverse() const override;
    void update(double t) override;
};

}  // namespace engine
