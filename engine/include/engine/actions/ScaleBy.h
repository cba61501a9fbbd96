#pragma once
// Scales by a factor: the end is start × factor per axis. Its reverse scales
// by 1 / factor.

#include "engine/actions/ScaleTo.h"

namespace engine {

class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float f) { return makeAction<ScaleBy>(duration, f, f); }
    static ScaleBy* create(float duration, float fx, float fy) {
        return makeAction<ScaleBy>(duration, fx, fy);
    }
    ScaleBy(double duration, float fx, float fy) : ScaleTo(duration, fx, fy), factorX_(fx), factorY_(fy) {}

    ScaleBy* clone() const override { return makeAction<ScaleBy>(duration_, factorX_, factorY_); }
    ScaleBy* reverse() const override { return makeAction<ScaleBy>(duration_, 1 / factorX_, 1 / factorY_); }
    void startWithTarget(Node* target) override;

  private:
    float factorX_, factorY_;
};

}  // namespace engine
