/*
 * Routes the engine's main-thread check and poster to this object, so posted tasks collect under a
 * mutex until runPending() runs them on the thread that calls it.
 */
#include "TestMainThread.h"

#include "engine/base/MainThreadHandoff.h"

namespace javaside {

TestMainThread::TestMainThread() : mainId_(std::this_thread::get_id()) {
    engine::platform::setMainThreadCheck([this] { return std::this_thread::get_id() == mainId_; });
    engine::platform::setMainThreadPoster([this](engine::platform::MainThreadTask task) {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(task));
    });
}

TestMainThread::~TestMainThread() {
    engine::platform::setMainThreadPoster(nullptr);
    engine::platform::setMainThreadCheck(nullptr);
}

int TestMainThread::runPending() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The tasks run after the lock is released, because a task that posts again locks this
        // same non-recursive mutex.
        tasks.swap(queue_);
    }
    for (auto& task : tasks) task();
    return static_cast<int>(tasks.size());
}

int TestMainThread::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(queue_.size());
}

}  // namespace javaside
