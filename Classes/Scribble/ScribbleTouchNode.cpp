/*
 * Connects a touch listener to the painting of the base class. The listener is made in init,
 * registered while the node is in the running scene and taken out again on exit and destruction.
 * Each phase paints first and tells the delegate second, so the delegate sees the canvas with that
 * phase's paint on it.
 */
#include "Scribble/ScribbleTouchNode.h"

#include "Scribble/ScribbleTouchDelegate.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "widgets/CheckEatPercent.h"

ScribbleTouchNode* ScribbleTouchNode::create(const engine::Size& size) {
    return engine::createObject<ScribbleTouchNode>([&](ScribbleTouchNode* n) { return n->init(size); });
}

ScribbleTouchNode::~ScribbleTouchNode() {
    // The callbacks hold a bare this, so the listener must leave the dispatcher before the node is
    // gone. It is null when init never got as far as making it.
    if (m_listener) {
        engine::EventDispatcher::instance().removeListener(m_listener);
        m_listener->release();
    }
}

bool ScribbleTouchNode::init(const engine::Size& size) {
    if (!ScribbleNode::init(size)) return false;
    m_listener = engine::EventListenerTouchOneByOne::create();
    m_listener->retain();
    m_listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return touchBegan(t, e); };
    m_listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { touchMoved(t, e); };
    m_listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { touchEnded(t, e); };
    // A cancelled stroke ends as a lifted one: the delegate hears its end.
    m_listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { touchEnded(t, e); };
    return true;
}

void ScribbleTouchNode::onEnter() {
    ScribbleNode::onEnter();
    auto& dispatcher = engine::EventDispatcher::instance();
    // Removing first keeps the listener registered once, even if it was still in the dispatcher.
    dispatcher.removeListener(m_listener);
    dispatcher.addListener(m_listener, kTouchPriority);
}

void ScribbleTouchNode::onExit() {
    engine::EventDispatcher::instance().removeListener(m_listener);
    ScribbleNode::onExit();
}

bool ScribbleTouchNode::touchBegan(engine::Touch* touch, engine::Event*) {
    // The enabled flag is checked only here: a stroke already begun goes on painting after the
    // node is disabled. The location is not tested, so a touch outside the canvas is taken too.
    if (!m_enabled) return false;
    if (m_paintOnBegan) paint(paintPoint(touch->getLocation()));
    tellBegan();
    return true;
}

void ScribbleTouchNode::touchMoved(engine::Touch* touch, engine::Event*) {
    // Starting from the previous location joins the moves into one unbroken line. Both ends pass
    // through paintPoint, so a subclass's offset shifts the whole line.
    if (m_paintOnMoved) paint(paintPoint(touch->getPreviousLocation()), paintPoint(touch->getLocation()));
    tellMoved();
}

void ScribbleTouchNode::touchEnded(engine::Touch* touch, engine::Event*) {
    if (m_paintOnEnded) paint(paintPoint(touch->getLocation()));
    tellEnded();
}

void ScribbleTouchNode::tellBegan() {
    if (m_delegate) m_delegate->scribbleTouchBegan(this);
}

void ScribbleTouchNode::tellMoved() {
    if (m_delegate) m_delegate->scribbleTouchMoved(this);
}

void ScribbleTouchNode::tellEnded() {
    // Measured before the delegate is told, so getPercent is up to date inside scribbleTouchEnded.
    // Reading the canvas back is left to the end of the stroke instead of each move.
    measurePercent();
    if (m_delegate) m_delegate->scribbleTouchEnded(this);
}

float ScribbleTouchNode::measurePercent() {
    engine::Image* picture = m_canvas->readImage(true);
    // Without a picture the last measured value stands.
    if (!picture) return m_percent;
    // The count is divided by the picture's own pixel count: 1250 painted pixels on a 100 x 50
    // canvas give 0.25. The picture is released here because calcute in this use leaves it to the
    // caller.
    m_percent = float(CheckEatPercent::calcute(picture)) / float(picture->width() * picture->height());
    picture->release();
    return m_percent;
}
