// Placeholder bodies; the real dispatcher replaces this file.
#include "engine/events/EventDispatcher.h"

namespace engine {
struct EventDispatcher::Impl { bool enabled = true; };
EventDispatcher::EventDispatcher() : impl_(new Impl) {}
EventDispatcher& EventDispatcher::instance() { static auto* d = new EventDispatcher; return *d; }
void EventDispatcher::removeEventListenersForTarget(Node*, bool) {}
void EventDispatcher::pauseEventListenersForTarget(Node*, bool) {}
void EventDispatcher::resumeEventListenersForTarget(Node*, bool) {}
void EventDispatcher::setEnabled(bool on) { impl_->enabled = on; }
bool EventDispatcher::isEnabled() const { return impl_->enabled; }
void EventDispatcher::resetForTests() {}
}  // namespace engine
