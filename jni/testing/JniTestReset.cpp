#include "JniTestReset.h"

#include <map>
#include <mutex>
#include <vector>

#include "engine/jni/AndroidLogRecords.h"

namespace engine::platform {
namespace {

// The hooks the library handed over, by kind: every bridge's reset, one of each other kind.
struct Hooks {
    std::mutex mutex;
    std::map<JniTestHook, std::vector<JniTestHookCall>> byKind;
};

Hooks& hooks() {
    static Hooks* h = new Hooks;  // filled while the library loads, before this executable's initialisers
    return *h;
}

// Runs the hooks of that kind (copied first: a hook may hand over another).
void run(JniTestHook kind, const char* text) {
    std::vector<JniTestHookCall> calls;
    {
        std::lock_guard<std::mutex> lock(hooks().mutex);
        calls = hooks().byKind[kind];
    }
    for (JniTestHookCall& call : calls) call(text);
}

}  // namespace

void takeJniTestHook(JniTestHook kind, JniTestHookCall hook) {
    std::lock_guard<std::mutex> lock(hooks().mutex);
    hooks().byKind[kind].push_back(std::move(hook));
}

void resetApplicationForTests() {
    run(JniTestHook::ResetApplication, nullptr);
}

}  // namespace engine::platform

void resetJniBridgesForTests() {
    engine::platform::run(engine::platform::JniTestHook::ResetBridge, nullptr);
    engine::platform::clearAndroidLog();
}

void resetAdsManagerForTests() {
    engine::platform::run(engine::platform::JniTestHook::ResetAdsManager, nullptr);
}

void setLoopSoundClassForTests(const char* classPath) {
    engine::platform::run(engine::platform::JniTestHook::LoopSoundClass, classPath);
}
