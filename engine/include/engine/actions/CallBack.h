#pragma once
// Calls a function once, as an instant action; the node form receives the
// action's target.

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

class CallBack : public ActionInstant {
  public:
    using Function = std::function<void()>;
    using NodeFunction = std::function<void(Node*)>;

    static CallBack* create(Function fn) { return makeAction<CallBack>(std::move(fn), NodeFunction()); }
    static CallBack* create(NodeFunction fn) { return makeAction<CallBack>(Function(), std::move(fn)); }
    CallBack(Function fn, NodeFunction nodeFn) : fn_(std::move(fn)), nodeFn_(std::move(nodeFn)) {}

    CallBack* clone() const override { return makeAction<CallBack>(fn_, nodeFn_); }
    /// A call is its own reverse.
    CallBack* reverse() const override { return clone(); }
    void update(double t) override;

  private:
    Function fn_;
    NodeFunction nodeFn_;
};

}  // namespace engine
