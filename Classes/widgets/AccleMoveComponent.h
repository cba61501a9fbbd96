#pragma once
// Tilting moves the owner away from its starting position: each reading
// taken puts it at start + (x, y) · magnification. The start is the owner's
// position when it first enters the scene, unless set before.

#include "engine/base/Vec2.h"
#include "widgets/AccleComponent.h"

inline constexpr const char ACCLE_MOVE_COMPONENT[] = "AccleMoveComponent";

class AccleMoveComponent : public AccleComponent {
  public:
    static AccleMoveComponent* create();
    static DynObject* createObject() { return create(); }
    static DynClassInfo _classInfo;

    AccleMoveComponent();
    DynClassInfo* getClassInfo() override { return &_classInfo; }
    void onEnter() override;

    void setStartPosition(const engine::Vec2& p);
    const engine::Vec2& getStartPosition() const { return startPosition; }

  protected:
    void onAccle(const engine::Acceleration& reading) override;

    engine::Vec2 startPosition;
    bool hasStart = false;
};
