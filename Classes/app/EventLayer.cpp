/*
 * Builds a dimming colour layer and registers on it a one-by-one touch listener whose handlers
 * forward to touchBegine and touchEnd, the latter passing the touch on to m_touchEndCallback. The
 * methods share the listener pointer: init retains it, onExit or else the destructor releases it,
 * and while it is null setTouchEnable does nothing.
 */
#include "app/EventLayer.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"

EventLayer::~EventLayer() {
    if (m_touchListener) m_touchListener->release();
}

bool EventLayer::init() {
    // Clears the callback, so an owner has to set its own after init has run.
    m_touchEndCallback = nullptr;
    const engine::Size window = engine::Director::instance().getWindowSize();
    if (!engine::ColorLayer::init(engine::Color4(0, 0, 0, kDimOpacity), window.width, window.height))
        return false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    if (!listener) return false;
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return touchBegine(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { touchEnd(touch, event); };
    // Swallowing takes effect only for a claimed touch, so it depends on touchBegine returning
    // true.
    listener->setSwallowTouches(true);
    // Held here too, so onExit never reaches a listener the dispatcher let go.
    listener->retain();
    m_touchListener = listener;
    engine::EventDispatcher::instance().addListener(listener, this);
    return true;
}

void EventLayer::onExit() {
    if (m_touchListener) {
        engine::EventDispatcher::instance().removeListener(m_touchListener);
        m_touchListener->release();
        m_touchListener = nullptr;
    }
    engine::ColorLayer::onExit();
}

bool EventLayer::touchBegine(engine::Touch*, engine::Event*) {
    return true;
}

void EventLayer::touchEnd(engine::Touch* touch, engine::Event*) {
    if (m_touchEndCallback) m_touchEndCallback(this, getTag(), touch);
}

void EventLayer::setTouchEnable(bool enabled) {
    if (m_touchListener) m_touchListener->setEnabled(enabled);
}
