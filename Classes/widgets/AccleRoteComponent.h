#pragma once
// Tilting sideways turns the owner between a start and an end rotation
// (degrees): x · magnification from -1 to 1 maps linearly onto start ... end,
// clamped at both ends; level (x 0) is halfway.

#include "widgets/AccleComponent.h"

inline constexpr const char ACCLE_ROTE_COMPONENT[] = "AccleRoteComponent";

class AccleRoteComponent : public AccleComponent {
  public:
    static AccleRoteComponent* create();
    static DynObject* createObject() { return create(); }
    static DynClassInfo _classInfo;

    AccleRoteComponent();
    DynClassInfo* getClassInfo() override { return &_classInfo; }

    void setRotationRange(float start, float end) {
        startRotation = start;
        endRotation = end;
    }
    float getStartRotation() const { return startRotation; }
    float getEndRotation() const { return endRotation; }

  protected:
    void onAccle(const engine::Acceleration& reading) override;

    float startRotation = -30;
    float endRotation = 30;
};
