#include "app/KeyBackEvent.h"

#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/KeyCode.h"

using engine::EventDispatcher;

bool KeyBackEvent::onBackFalag = false;

KeyBackEvent* KeyBackEvent::getInstance() {
    // Deliberately leaked: see the header.
    static KeyBackEvent* backEvent = new KeyBackEvent();
    return backEvent;
}

KeyBackEvent::KeyBackEvent() {
    m_keyListener = engine::EventListenerKeyboard::create();
    if (!m_keyListener) {
        engine::log("KeyBackEvent: no keyboard listener, the back key is not heard");
        return;
    }
    m_keyListener->retain();
    m_keyListener->onKeyReleased = [this](int code, engine::Event* event) { onKeyReleased(code, event); };
    // Fixed priority 1: after every listener that has a place in the scene.
    // Registered for good: nothing in the game removes it, and the director's
    // end leaves listeners without a node in place.
    EventDispatcher::instance().addListener(m_keyListener, 1);
}

KeyBackEvent::~KeyBackEvent() {
    if (!m_keyListener) return;
    EventDispatcher::instance().removeListener(m_keyListener);
    m_keyListener->release();
}

void KeyBackEvent::addBackEvent(const Handler& handler, engine::Node* node) {
    if (!handler || !node) return;
    auto* listener = engine::EventListenerCustom::create(kEventName, [handler](engine::CustomEvent*) {
        // Once one handler consumed the press, the others stay quiet.
        if (!onBackFalag) onBackFalag = handler();
    });
    if (listener) EventDispatcher::instance().addListener(listener, node);
}

void KeyBackEvent::removeEvent(engine::Node* node) {
    if (node) EventDispatcher::instance().removeEventListenersForTarget(node, false);
}

void KeyBackEvent::onKeyReleased(int keyCode, engine::Event*) {
    if (keyCode != engine::KeyCode::BACK) return;
    onBackFalag = false;
    EventDispatcher::instance().dispatchCustomEvent(kEventName);
}
