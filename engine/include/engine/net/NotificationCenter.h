#pragma once
// Named notifications delivered synchronously on the main thread (another
// thread posts through the main-thread queue).
//
// Observers are called in registration order. An observer registered with a
// sender only hears posts whose object is that sender or null. Observers added
// during a post miss it; observers removed during it and not yet called are
// skipped.

#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
  public:
    using Handler = std::function<void(Ref* object)>;

    /// The one centre; never destroyed.
    static NotificationCenter& getInstance();

    /// A second registration of the same (target, name) pair is ignored.
    void addObserver(const void* target, const std::string& name, Handler handler, Ref* sender = nullptr);
    void removeObserver(const void* target, const std::string& name);
    /// Returns how many were removed (targets call this in their destructors).
    int removeAllObservers(const void* target);
    /// The object is kept alive for the duration of the post.
    void post(const std::string& name, Ref* object = nullptr);

    int observerCount() const { return static_cast<int>(observers_.size()); }
    void resetForTests() { observers_.clear(); }

  private:
    struct Observer {
        const void* target;
        std::string name;
        Handler handler;
        Ref* sender;
        bool removed = false;
    };
    int removeIf(const std::function<bool(const Observer&)>& match);

    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
