/*
 * Installs a shape painter in the touch node and passes shape and colour on to it.
 */
#include "Scribble/ScribbleShapeNode.h"

#include "engine/render/Sprite.h"

ScribbleShapeNode* ScribbleShapeNode::create(const engine::Size& size) {
    return engine::createObject<ScribbleShapeNode>([&](ScribbleShapeNode* n) { return n->init(size); });
}

ScribbleShapeNode::ScribbleShapeNode() {
    // Replaces the plain painter from the base constructor; the static_cast in shape() relies on
    // the installed painter being a ScribbleShape.
    setPainter(std::make_unique<ScribbleShape>(engine::Sprite::create()));
}

bool ScribbleShapeNode::useShape(const std::string& path) {
    engine::Sprite* s = engine::Sprite::create(path);
    if (!s) return false;
    s->setPosition(m_canvasSize.width / 2, m_canvasSize.height / 2);
    shape().setShape(s);
    return true;
}

void ScribbleShapeNode::useTargetColor(const engine::Color3& color) {
    shape().setTargetColor(color);
}
