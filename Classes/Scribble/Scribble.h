#pragma once
// The painter: stamps a brush picture into a canvas. Where the brush's alpha
// passes its test, and (with a solid target) where the target picture's alpha
// passes its own, the target's pixels are drawn into the canvas (the paint
// brush) or the canvas is cleared (the eraser). Without a solid target the
// brush's own pixels are painted, limited to the target's shape when there
// is one. The effect is built from the software renderer's clip levels
// (alpha tests) and blend functions: the brush effect is the blend chosen by
// setBrushShader for the brush type.

#include "engine/base/Vec2.h"
#include "engine/render/BlendFunc.h"

namespace engine {
class Node;
class RenderTexture;
class Sprite;
}  // namespace engine

class Scribble {
  public:
    enum BrushType { eBrush = 0, eEaser = 1 };

    static constexpr float kDefaultBrushAlphaTest = 0.0f;
    static constexpr float kDefaultTargetAlphaTest = 0.0f;

    /// Holds the brush (retained); a null brush gets an empty sprite.
    explicit Scribble(engine::Sprite* brush);
    virtual ~Scribble();
    Scribble(const Scribble&) = delete;
    Scribble& operator=(const Scribble&) = delete;

    /// The blends of the brush types: paint over, or erase what is there.
    virtual void setBrushShader();
    virtual void setBrushType(BrushType type);
    /// The picture painted in, placed in canvas coordinates (retained).
    virtual void setTarget(engine::Sprite* target);
    virtual engine::Sprite* getTarget();

    void setBrush(engine::Sprite* brush);
    engine::Sprite* getBrush() const { return m_brush; }
    BrushType getBrushType() const { return m_brushType; }
    /// Alpha tests (0 … 1): a pixel counts where alpha exceeds the value.
    void setBrushAlphaTest(float threshold);
    void setTargetAlphaTest(float threshold);
    /// On: the target's own pixels are painted ("v_solid_brush").
    void setTargetSolid(bool solid);
    bool isTargetSolid() const { return m_solid; }

    /// Stamps the brush at p (canvas coordinates, y up) into the canvas.
    void paint(engine::RenderTexture* canvas, const engine::Vec2& p);

  protected:
    /// The outermost clip of the stamp (none here; a shape in ScribbleShape).
    virtual engine::Node* makeOuterClip() { return nullptr; }
    void invalidate() { m_dirty = true; }
    void rebuild();

    engine::Sprite* m_brush = nullptr;
    engine::Sprite* m_target = nullptr;
    BrushType m_brushType = eBrush;
    float m_brushAlphaTest = kDefaultBrushAlphaTest;
    float m_targetAlphaTest = kDefaultTargetAlphaTest;
    bool m_solid = true;
    engine::BlendFunc m_paintBlend = engine::BlendFunc::PREMULTIPLIED;
    engine::BlendFunc m_eraseBlend{engine::BlendFunc::ZERO, engine::BlendFunc::ONE_MINUS_SRC_ALPHA};

  private:
    // One stamp's tree, made again when a setting changes: [outer clip] >
    // brush clip > [target clip] > paint sprite.
    engine::Node* m_stamp = nullptr;
    engine::Sprite* m_paint = nullptr;
    bool m_dirty = true;
};
