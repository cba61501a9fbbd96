/*
 * Owns the canvas, the loaded targets and the painter, and turns world points into stamps. init
 * must run before painting, since the canvas is made there; until then stamp does nothing. Both
 * paint methods end in stamp, which converts the point and hands it to the painter.
 */
#include "Scribble/ScribbleNode.h"

#include <algorithm>

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

ScribbleNode::ScribbleNode() {
    setPainter(std::make_unique<Scribble>(engine::Sprite::create()));
}

ScribbleNode::~ScribbleNode() {
    // Balances the retain that useTarget made for each stored picture.
    for (auto& entry : m_targets) entry.second->release();
    if (m_canvas) m_canvas->release();
}

void ScribbleNode::setPainter(std::unique_ptr<Scribble> painter) {
    // The old painter is destroyed here together with its brush and target references, so those
    // have to be set again on the new one.
    m_scribble = std::move(painter);
    m_scribble->setBrushShader();
    m_scribble->setBrushType(Scribble::eBrush);
    m_scribble->setTargetSolid(true);
}

bool ScribbleNode::init(const engine::Size& size) {
    if (!Node::init()) return false;
    m_canvasSize = size;
    m_canvas = engine::RenderTexture::create(int(size.width), int(size.height));
    if (!m_canvas) return false;
    // This reference is apart from the one held as a child, so m_canvas stays valid until the
    // destructor even if the child is removed.
    m_canvas->retain();
    addChild(m_canvas);
    return true;
}

bool ScribbleNode::useBrush(const std::string& path) {
    engine::Sprite* brush = engine::Sprite::create(path);
    if (!brush) return false;
    useBrush(brush);
    return true;
}

void ScribbleNode::useBrush(engine::Sprite* brush) {
    m_scribble->setBrush(brush);
}

bool ScribbleNode::useTarget(const std::string& path) {
    // A path used before gets its stored sprite back as it is, without loading or centring it
    // again.
    engine::Sprite* target = getTarget(path);
    if (!target) {
        target = engine::Sprite::create(path);
        if (!target) return false;
        target->setPosition(m_canvasSize.width / 2, m_canvasSize.height / 2);
        target->retain();
        m_targets[path] = target;
    }
    m_scribble->setTarget(target);
    return true;
}

engine::Sprite* ScribbleNode::getTarget(const std::string& name) const {
    auto it = m_targets.find(name);
    return it == m_targets.end() ? nullptr : it->second;
}

int ScribbleNode::paintStep() const {
    engine::Sprite* brush = m_scribble->getBrush();
    // A brush narrower than 4 points would give a step of 0: an endless line.
    return std::max(1, int(brush->getContentSize().width / 4 * brush->getScale()));
}

void ScribbleNode::stamp(const engine::Vec2& worldPoint) {
    if (!m_canvas) return;
    // Converting through the canvas sprite takes in the node's own place, turn and scale, so
    // callers can stay in world points.
    engine::Sprite* canvasSprite = m_canvas->sprite();
    // The canvas sprite's space is the canvas's pixel space, y up.
    m_scribble->paint(m_canvas, canvasSprite->convertToNodeSpace(worldPoint));
}

void ScribbleNode::paint(const engine::Vec2& worldPoint) {
    stamp(worldPoint);
}

void ScribbleNode::paint(const engine::Vec2& from, const engine::Vec2& to) {
    float length = from.distance(to);
    int step = paintStep();
    // Length 30 with step 12 stamps at 0, 12 and 24; the end point is left to the next stretch,
    // which starts there. Equal points give length 0, so nothing is stamped and nothing is divided
    // by it.
    for (float d = 0; d < length; d += float(step)) stamp(from + (to - from) * (d / length));
}

void ScribbleNode::clearCanvas() {
    if (m_canvas) m_canvas->clear(0, 0, 0, 0);
}
