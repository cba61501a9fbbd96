#pragma once
// A painter limited to a shape: paint lands only where the shape picture
// (canvas coordinates) is opaque. The target is a picture or, with
// setTargetColor, the brush itself in one colour.

#include "Scribble/Scribble.h"
#include "engine/base/Color.h"

class ScribbleShape : public Scribble {
  public:
    static constexpr float kShapeAlphaTest = 0.05f;

    explicit ScribbleShape(engine::Sprite* brush) : Scribble(brush) {}
    ~ScribbleShape() override;

    /// The shape mask (retained); null paints everywhere again.
    void setShape(engine::Sprite* shape);
    engine::Sprite* getShape() const { return m_shape; }
    /// Paints the brush tinted with the colour instead of a target picture.
    void setTargetColor(const engine::Color3& color);

  protected:
    engine::Node* makeOuterClip() override;

    engine::Sprite* m_shape = nullptr;
};
