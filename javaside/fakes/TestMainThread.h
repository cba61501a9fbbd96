#pragma once
// A stand-in for the engine's main-thread queue in tests without an engine:
// while it lives, the thread that made it is the main thread, and work handed
// to the main thread from any other thread waits in a FIFO queue until
// runPending() (one engine frame).

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace javaside {

class TestMainThread {
  public:
    /// Installs itself through engine::platform::setMainThreadPoster / setMainThreadCheck.
    TestMainThread();
    /// Uninstalls itself; tasks still queued are dropped.
    ~TestMainThread();
    TestMainThread(const TestMainThread&) = delete;
    TestMainThread& operator=(const TestMainThread&) = delete;

    /// Runs the tasks queued so far, in order (tasks they post wait for the next call); returns how many ran.
    int runPending();
    int pending() const;

  private:
    std::thread::id mainId_;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace javaside
