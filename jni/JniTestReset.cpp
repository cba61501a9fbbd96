/*
 * Collects reset functions in one process-wide list and runs them in the order added, then clears
 * the Android log.
 */
#include "JniTestReset.h"

#include <mutex>
#include <vector>

#include "engine/jni/AndroidLogRecords.h"

namespace engine::platform {
namespace {
struct Resets {
    std::mutex mutex;
    std::vector<std::function<void()>> all;
};
Resets& resets() {
    static Resets* r = new Resets;  // filled by static initialisers of other files
    return *r;
}
}  // namespace

void addJniTestReset(std::function<void()> reset) {
    std::lock_guard<std::mutex> lock(resets().mutex);
    resets().all.push_back(std::move(reset));
}

}  // namespace engine::platform

void resetJniBridgesForTests() {
    std::vector<std::function<void()>> all;
    {
        // Copied so the resets run unlocked: one calling addJniTestReset would otherwise deadlock,
        // and its addition waits for the next call.
        std::lock_guard<std::mutex> lock(engine::platform::resets().mutex);
        all = engine::platform::resets().all;
    }
    for (auto& reset : all) reset();
    engine::platform::clearAndroidLog();
}
