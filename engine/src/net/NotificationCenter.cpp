/*
 * Delivers named notifications to observers in the order they were added. post() works on its own
 * list of shared pointers, so handlers may add or remove observers while it runs. Nothing here
 * locks, so calls from several threads need outside ordering.
 */
#include "engine/net/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::getInstance() {
    static NotificationCenter* instance = new NotificationCenter;
    return *instance;
}

void NotificationCenter::addObserver(const void* target, const std::string& name, Handler handler,
                                     Ref* sender) {
    for (const auto& o : observers_) {
        // One target has at most one observer per name; a second is ignored even if its handler or
        // sender differs.
        if (o->target == target && o->name == name) return;
    }
    observers_.push_back(std::make_shared<Observer>(Observer{target, name, std::move(handler), sender}));
}

int NotificationCenter::removeIf(const std::function<bool(const Observer&)>& match) {
    int removed = 0;
    for (const auto& o : observers_) {
        if (match(*o)) {
            // A post in progress holds its own list: the flag tells it to skip.
            o->removed = true;
            ++removed;
        }
    }
    // This drops only the list's share; an Observer that a running post still holds stays alive
    // until that post ends.
    std::erase_if(observers_, [](const std::shared_ptr<Observer>& o) { return o->removed; });
    return removed;
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    removeIf([&](const Observer& o) { return o.target == target && o.name == name; });
}

int NotificationCenter::removeAllObservers(const void* target) {
    return removeIf([&](const Observer& o) { return o.target == target; });
}

void NotificationCenter::post(const std::string& name, Ref* object) {
    std::vector<std::shared_ptr<Observer>> called;
    for (const auto& o : observers_) {
        // An observer without a sender hears every object, and a post without an object reaches
        // observers of any sender.
        if (o->name == name && (!o->sender || !object || o->sender == object)) called.push_back(o);
    }
    // Keeps the object alive for the later handlers if one of them drops the last outside
    // reference.
    if (object) object->retain();
    for (const auto& o : called) {
        if (!o->removed) o->handler(object);
    }
    if (object) object->release();
}

}  // namespace engine
