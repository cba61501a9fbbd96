#pragma once
// Runs its children together on the same time; duration = the longest. A
// child that ends earlier gets its final update once and stops.

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefVector.h"

namespace engine {

class Spawn : public ActionInterval {
  public:
    /// Spawn::create(a, b, c...); null with a log line when a child is null or
    /// there is none.
    template <class... A>
    static Spawn* create(A... actions) {
        return createFromList({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createFromList(const std::vector<FiniteTimeAction*>& actions);
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    /// Every child reversed (null when one has no reverse).
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;

  private:
    Vector<FiniteTimeAction*> children_;
    std::vector<bool> finished_;
};

}  // namespace engine
