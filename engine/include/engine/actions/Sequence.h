#pragma once
// Runs its children one after another; duration = the sum. Time is mapped,
// not handed over step by step: a child that finishes inside a tick passes
// the leftover time to the next, and consecutive instant children reached in
// one tick all fire in that tick, in order. Each child starts when reached,
// so a "to" child reads its start value then.

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefVector.h"

namespace engine {

class Sequence : public ActionInterval {
  public:
    /// Sequence::create(a, b, c...); null with a log line when a child is null
    /// or there is none.
    template <class... A>
    static Sequence* create(A... actions) {
        return createFromList({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createFromList(const std::vector<FiniteTimeAction*>& actions);
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    /// Reversed children in reverse order (null when one has no reverse).
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;

  private:
    Vector<FiniteTimeAction*> children_;
    std::vector<double> ends_;  // cumulative end time of each child
    size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
