#pragma once
// The one-by-one touch listener a widget owns: its four phases bound to the
// widget's member handlers, retained by the widget, and dropped (out of the
// dispatcher, released) when the widget goes.

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace OwnTouchListener {

template <class T>
using Began = bool (T::*)(engine::Touch*, engine::Event*);
template <class T>
using Phase = void (T::*)(engine::Touch*, engine::Event*);

/// A new listener the caller holds one reference to; not registered.
template <class T>
engine::EventListenerTouchOneByOne* make(T* owner, Began<T> began, Phase<T> moved, Phase<T> ended,
                                         Phase<T> cancelled, bool swallow) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->retain();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [owner, began](engine::Touch* t, engine::Event* e) {
        return (owner->*began)(t, e);
    };
    listener->onTouchMoved = [owner, moved](engine::Touch* t, engine::Event* e) { (owner->*moved)(t, e); };
    listener->onTouchEnded = [owner, ended](engine::Touch* t, engine::Event* e) { (owner->*ended)(t, e); };
    listener->onTouchCancelled = [owner, cancelled](engine::Touch* t, engine::Event* e) {
        (owner->*cancelled)(t, e);
    };
    return listener;
}

/// Takes the listener out of the dispatcher and releases the owner's reference.
inline void drop(engine::EventListenerTouchOneByOne*& listener) {
    if (!listener) return;
    engine::EventDispatcher::instance().removeListener(listener);
    listener->release();
    listener = nullptr;
}

}  // namespace OwnTouchListener
