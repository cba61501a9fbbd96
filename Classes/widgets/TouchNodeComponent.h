#pragma once
// Reports the touches on its owner: a touch is taken only when it begins
// inside the owner (began), and moves, ends and cancels are reported only
// while the finger is over the owner. It never swallows, so the owner and the
// nodes below see the touch too.

#include "widgets/TouchComponent.h"

inline constexpr const char TOUCH_NODE_COMPONENT[] = "TouchNodeComponent";

class TouchNodeComponent : public TouchComponent {
  public:
    static TouchNodeComponent* create();

    TouchNodeComponent();
    bool touchBeganLis(engine::Touch* touch, engine::Event* event) override;
    void touchMoveLis(engine::Touch* touch, engine::Event* event) override;
    void touchEndLis(engine::Touch* touch, engine::Event* event) override;
    void touchCanceLis(engine::Touch* touch, engine::Event* event) override;

  private:
    bool overOwner(engine::Touch* touch) const;
};
