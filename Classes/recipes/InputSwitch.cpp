/*
 * Turns the shared event dispatcher off and on, with m_off making a repeated on() do nothing.
 */
#include "recipes/InputSwitch.h"

#include "engine/events/EventDispatcher.h"

void InputSwitch::off() {
    m_off = true;
    engine::EventDispatcher::instance().setEnabled(false);
}

void InputSwitch::on() {
    if (!m_off) return;
    m_off = false;
    engine::EventDispatcher::instance().setEnabled(true);
}
