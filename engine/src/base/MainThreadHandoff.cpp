#include "engine/base/MainThreadHandoff.h"

#include <memory>
#include <mutex>

namespace engine::platform {
namespace {

// Installed rarely, read on every event: the functions are shared copies so a
// reader never runs one that is being replaced under it.
struct Handoff {
    std::mutex mutex;
    std::shared_ptr<const MainThreadPoster> poster;
    std::shared_ptr<const std::function<bool()>> check;
};

Handoff& handoff() {
    static Handoff* h = new Handoff;  // never destroyed: events may arrive during shutdown
    return *h;
}

template <typename F>
std::shared_ptr<const F> shared(F f) {
    return f ? std::make_shared<const F>(std::move(f)) : nullptr;
}

}  // namespace

void setMainThreadPoster(MainThreadPoster poster) {
    auto p = shared(std::move(poster));
    std::lock_guard<std::mutex> lock(handoff().mutex);
    handoff().poster = std::move(p);
}

void setMainThreadCheck(std::function<bool()> check) {
    auto c = shared(std::move(check));
    std::lock_guard<std::mutex> lock(handoff().mutex);
    handoff().check = std::move(c);
}

bool isOnMainThread() {
    std::shared_ptr<const std::function<bool()>> check;
    {
        std::lock_guard<std::mutex> lock(handoff().mutex);
        check = handoff().check;
    }
    return !check || (*check)();
}

bool runOnMainThread(MainThreadTask task) {
    std::shared_ptr<const MainThreadPoster> poster;
    {
        std::lock_guard<std::mutex> lock(handoff().mutex);
        poster = handoff().poster;
    }
    if (!poster || isOnMainThread()) {
        task();
        return true;
    }
    (*poster)(std::move(task));
    return false;
}

}  // namespace engine::platform
