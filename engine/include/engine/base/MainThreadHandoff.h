#pragma once
// Hand-off of work from other threads to the engine's main thread. The engine
// installs its main-thread queue and its "am I on the main thread" test here;
// code that receives events on arbitrary threads (the Java side's callbacks)
// calls runOnMainThread. With nothing installed (tests without an engine),
// work runs at once on the calling thread.

#include <functional>

namespace engine::platform {

using MainThreadTask = std::function<void()>;
using MainThreadPoster = std::function<void(MainThreadTask)>;

/// Installs the queue that runs a task on the main thread later (FIFO); an empty function uninstalls it.
void setMainThreadPoster(MainThreadPoster poster);
/// Installs the test telling whether the calling thread is the main thread; empty uninstalls it.
void setMainThreadCheck(std::function<bool()> check);

/// True on the main thread, and whenever no check is installed.
bool isOnMainThread();
/// Runs the task now when on the main thread or when no poster is installed, else posts it.
/// Returns true when the task ran before returning.
bool runOnMainThread(MainThreadTask task);

}  // namespace engine::platform
