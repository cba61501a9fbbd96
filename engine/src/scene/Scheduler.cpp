// Placeholder bodies; the real scheduler replaces this file.
#include "engine/scene/Scheduler.h"

namespace engine {
struct Scheduler::Impl {};
Scheduler::Scheduler() : impl_(new Impl) {}
Scheduler& Scheduler::instance() { static auto* s = new Scheduler; return *s; }
void Scheduler::schedule(const Callback&, Ref*, float, unsigned, float, bool, const std::string&) {}
void Scheduler::schedule(const Callback&, void*, float, unsigned, float, bool, const std::string&) {}
void Scheduler::unschedule(const std::string&, const void*) {}
void Scheduler::unscheduleAllForTarget(const void*) {}
bool Scheduler::isScheduled(const std::string&, const void*) const { return false; }
void Scheduler::scheduleUpdate(Node*, int) {}
void Scheduler::unscheduleUpdate(const void*) {}
void Scheduler::pauseTarget(const void*) {}
void Scheduler::resumeTarget(const void*) {}
bool Scheduler::isTargetPaused(const void*) const { return false; }
void Scheduler::performInMainThread(std::function<void()>) {}
bool Scheduler::isMainThread() const { return true; }
void Scheduler::update(float) {}
void Scheduler::resetForTests() {}
int Scheduler::timerCountForTarget(const void*) const { return 0; }
}  // namespace engine
