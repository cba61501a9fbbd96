#pragma once
// Scales to a factor (uniform or per axis), each axis from its start value.
// Ends exactly on the factors.

#include "engine/actions/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float s) { return makeAction<ScaleTo>(duration, s, s); }
    static ScaleTo* create(float duration, float sx, float sy) {
        return makeAction<ScaleTo>(duration, sx, sy);
    }
    ScaleTo(double duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}

    ScaleTo* clone() const override { return makeAction<ScaleTo>(duration_, endX_, endY_); }
    ScaleTo* reverse() const override { return noReverse(); }
    void startWithTarget(Node* target) override;
    void update(double t) override;

  protected:
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
};

}  // namespace engine
