/*
 * Adds a log line to the start of a painting touch and leaves the painting to the base class.
 */
#include "Scribble/ScribbleArmatureNode.h"

#include "engine/base/Log.h"
#include "engine/events/Touch.h"

ScribbleArmatureNode* ScribbleArmatureNode::create(const engine::Size& size) {
    return engine::createObject<ScribbleArmatureNode>([&](ScribbleArmatureNode* n) { return n->init(size); });
}

bool ScribbleArmatureNode::touchBegan(engine::Touch* touch, engine::Event* event) {
    // Same two conditions under which the base paints; the logged point is the raw touch, before
    // paintPoint takes off the offset.
    if (m_enabled && m_paintOnBegan) {
        const engine::Vec2& p = touch->getLocation();
        engine::log("lTouchPoint %f %f", p.x, p.y);
    }
    return ScribbleTouchNode::touchBegan(touch, event);
}
