/*
 * Adds a shape mask as the outermost clip and a mode that paints the brush in a single colour.
 */
#include "Scribble/ScribbleShape.h"

#include "engine/render/ClipNode.h"
#include "engine/render/Sprite.h"

ScribbleShape::~ScribbleShape() {
    if (m_shape) m_shape->release();
}

void ScribbleShape::setShape(engine::Sprite* shape) {
    engine::assignRetained(m_shape, shape);
    invalidate();
}

void ScribbleShape::setTargetColor(const engine::Color3& color) {
    setTarget(nullptr);
    // The colour is set on the brush sprite; setTargetSolid marks the stamp dirty, so the next
    // rebuild copies the tint.
    m_brush->setColor(color);
    setTargetSolid(false);
}

engine::Node* ScribbleShape::makeOuterClip() {
    if (!m_shape) return nullptr;
    engine::ClipNode* clip = engine::ClipNode::create(m_shape);
    clip->setAlphaThreshold(kShapeAlphaTest);
    return clip;
}
