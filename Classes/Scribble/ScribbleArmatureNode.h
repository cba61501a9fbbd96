#pragma once
// A touch painting node that paints at the touch location less a fixed
// offset (for a brush drawn away from the finger), and logs where each
// painting touch began.

#include "Scribble/ScribbleTouchNode.h"

class ScribbleArmatureNode : public ScribbleTouchNode {
  public:
    static ScribbleArmatureNode* create(const engine::Size& size);

    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    void setTouchOffset(const engine::Vec2& offset) { m_touchOffset = offset; }
    const engine::Vec2& getTouchOffset() const { return m_touchOffset; }

  protected:
    engine::Vec2 paintPoint(const engine::Vec2& location) const override { return location - m_touchOffset; }

    engine::Vec2 m_touchOffset;
};
