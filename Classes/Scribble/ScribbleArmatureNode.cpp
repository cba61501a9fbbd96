#include "Scribble/ScribbleArmatureNode.h"

#include "engine/base/Log.h"
#include "engine/events/Touch.h"

ScribbleArmatureNode* ScribbleArmatureNode::create(const engine::Size& size) {
    return engine::createObject<ScribbleArmatureNode>([&](ScribbleArmatureNode* n) { return n->init(size); });
}

bool ScribbleArmatureNode::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_enabled) return false;
    if (m_paintOnBegan) {
        const engine::Vec2& p = touch->getLocation();
        engine::log("lTouchPoint %f %f", p.x, p.y);
        paint(p - m_touchOffset);
    }
    tellBegan();
    return true;
}

void ScribbleArmatureNode::touchMoved(engine::Touch* touch, engine::Event*) {
    if (m_paintOnMoved) paint(touch->getPreviousLocation() - m_touchOffset, touch->getLocation() - m_touchOffset);
    tellMoved();
}

void ScribbleArmatureNode::touchEnded(engine::Touch* touch, engine::Event*) {
    if (m_paintOnEnded) paint(touch->getLocation() - m_touchOffset);
    tellEnded();
}
