#pragma once
// Base of the eases: wraps a finite action (also a sequence or spawn) and
// feeds it ease(t) instead of t; the duration is the inner one.

#include "engine/actions/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
  public:
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;
    FiniteTimeAction* getInnerAction() const { return inner_; }

    /// The easing curve; f(0) = 0 and f(1) = 1 exactly.
    virtual double ease(double t) const = 0;

  protected:
    explicit ActionEase(FiniteTimeAction* inner);
    /// Builds an ease of kind E around the inner action; null with a log line
    /// when the inner action is null.
    template <class E>
    static E* wrap(FiniteTimeAction* inner) {
        return checkInner(inner) ? makeAction<E>(inner) : nullptr;
    }
    static bool checkInner(const FiniteTimeAction* inner);
    /// The ease of kind E around the reversed inner action, or null.
    template <class E>
    E* reversedAs() const {
        FiniteTimeAction* r = inner_->reverse();
        return r ? E::create(r) : nullptr;
    }

    FiniteTimeAction* inner_;
};

/// Declares an ease kind: create(action), clone(), and the curve and
/// reverse() its source file defines.
#define ENGINE_EASE_KIND(Kind)                                    \
  public:                                                         \
    static Kind* create(FiniteTimeAction* inner) {                \
        return wrap<Kind>(inner);                                 \
    }                                                             \
    explicit Kind(FiniteTimeAction* inner) : ActionEase(inner) {} \
    Kind* clone() const override {                                \
        return create(inner_->clone());                           \
    }                                                             \
    ActionEase* reverse() const override;                         \
    double ease(double t) const override;

}  // namespace engine
