#pragma once
// Drags its owner: takes the touches that begin inside the owner and moves
// the owner by each move of the finger (in the owner's parent space).

#include "widgets/TouchComponent.h"

inline constexpr const char TOUCH_MOVE_COMPONENT[] = "TouchMoveComponent";

class TouchMoveComponent : public TouchComponent {
  public:
    static TouchMoveComponent* create();

    TouchMoveComponent();
    bool touchBeganLis(engine::Touch* touch, engine::Event* event) override;
    void touchMoveLis(engine::Touch* touch, engine::Event* event) override;
    void touchEndLis(engine::Touch* touch, engine::Event* event) override;
    void touchCanceLis(engine::Touch* touch, engine::Event* event) override;
};
