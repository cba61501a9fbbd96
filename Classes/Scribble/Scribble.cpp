/*
 * Paints one brush stamp at a time by rendering a small tree of nested clips around a paint sprite
 * into the canvas. The setters only store a value and mark the tree dirty; the next paint rebuilds
 * it once, however many settings changed. Between rebuilds a stamp costs just a move of the brush
 * and one render.
 */
#include "Scribble/Scribble.h"

#include "engine/render/ClipNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace {
/// A copy of the sprite's picture with its place, turn and scale.
engine::Sprite* copyOf(engine::Sprite* s) {
    // A sprite without a texture has no frame to copy, so its copy starts as an empty sprite.
    engine::Sprite* c =
        s->getTexture() ? engine::Sprite::createWithFrame(s->frame()) : engine::Sprite::create();
    c->setAnchorPoint(s->getAnchorPoint());
    c->setPosition(s->getPosition());
    c->setRotation(s->getRotation());
    c->setScale(s->getScaleX(), s->getScaleY());
    c->setColor(s->getColor());
    c->setOpacity(s->getOpacity());
    return c;
}
}  // namespace

Scribble::Scribble(engine::Sprite* brush) {
    setBrush(brush ? brush : engine::Sprite::create());
}

Scribble::~Scribble() {
    if (m_stamp) m_stamp->release();
    if (m_brush) m_brush->release();
    if (m_target) m_target->release();
}

void Scribble::setBrushShader() {
    m_paintBlend = engine::BlendFunc::PREMULTIPLIED;
    // Erasing ignores the source colour and scales what the canvas holds by 1 - source alpha:
    // alpha 0.25 leaves 0.75 of the pixel, alpha 1 clears it.
    m_eraseBlend = engine::BlendFunc{engine::BlendFunc::ZERO, engine::BlendFunc::ONE_MINUS_SRC_ALPHA};
    invalidate();
}

void Scribble::setBrushType(BrushType type) {
    m_brushType = type;
    invalidate();
}

void Scribble::setTarget(engine::Sprite* target) {
    engine::assignRetained(m_target, target);
    invalidate();
}

engine::Sprite* Scribble::getTarget() {
    return m_target;
}

void Scribble::setBrush(engine::Sprite* brush) {
    // Ignoring null keeps the brush set by the constructor, which paint and rebuild use without a
    // check.
    if (!brush) return;
    engine::assignRetained(m_brush, brush);
    invalidate();
}

void Scribble::setBrushAlphaTest(float threshold) {
    m_brushAlphaTest = threshold;
    invalidate();
}

void Scribble::setTargetAlphaTest(float threshold) {
    m_targetAlphaTest = threshold;
    invalidate();
}

void Scribble::setTargetSolid(bool solid) {
    m_solid = solid;
    invalidate();
}

void Scribble::rebuild() {
    engine::Node* stamp = engine::Node::create();
    engine::Node* parent = stamp;
    auto clipBy = [&parent](engine::Node* stencil, float threshold) {
        engine::ClipNode* clip = engine::ClipNode::create(stencil);
        clip->setAlphaThreshold(threshold);
        parent->addChild(clip);
        parent = clip;
    };
    if (engine::Node* outer = makeOuterClip()) {
        parent->addChild(outer);
        parent = outer;
    }
    // Each clip becomes the parent of the next, so a pixel must pass all the tests to be painted.
    // The brush itself serves as the stencil, which lets paint move the hole without a rebuild.
    clipBy(m_brush, m_brushAlphaTest);
    if (m_target) clipBy(m_target, m_targetAlphaTest);
    // The paint sprite is a copy because the original already serves as a stencil and the copy
    // needs its own blend. Later changes to the original's colour or scale show up only after
    // another rebuild.
    m_paint = copyOf(m_solid && m_target ? m_target : m_brush);
    m_paint->setBlendFunc(m_brushType == eEaser ? m_eraseBlend : m_paintBlend);
    parent->addChild(m_paint);
    // The stamp's reference keeps the whole tree alive; m_paint is a plain pointer into it and is
    // valid only as long as this tree is.
    engine::assignRetained(m_stamp, stamp);
    m_dirty = false;
}

void Scribble::paint(engine::RenderTexture* canvas, const engine::Vec2& p) {
    if (!canvas) return;
    // The brush moves before a possible rebuild, so a fresh copy of it starts at the right place.
    // A solid target's copy stays put and only the brush-shaped hole travels over it.
    m_brush->setPosition(p);
    if (m_dirty) rebuild();
    if (!(m_solid && m_target)) m_paint->setPosition(p);  // the brush's own pixels follow it
    canvas->render(m_stamp);
}
