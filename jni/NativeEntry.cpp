#include "NativeEntry.h"

#include <android/log.h>

#include <mutex>

#include "JniTestHooks.h"
#include "engine/base/Log.h"

namespace engine::platform {
namespace {

struct Entry {
    std::mutex mutex;
    ApplicationFactory factory;
    bool created = false;
};

Entry& entry() {
    static Entry* e = new Entry;  // never destroyed, like the application object
    return *e;
}

// Tests forget the application between tests (resetApplicationForTests).
[[maybe_unused]] const bool kReset = (offerJniTestHook(JniTestHook::ResetApplication,
                                                       [](const char*) {
                                                           std::lock_guard<std::mutex> lock(entry().mutex);
                                                           entry().created = false;
                                                       }),
                                      true);

}  // namespace

void setApplicationFactory(ApplicationFactory factory) {
    std::lock_guard<std::mutex> lock(entry().mutex);
    entry().factory = std::move(factory);
}

bool applicationCreated() {
    std::lock_guard<std::mutex> lock(entry().mutex);
    return entry().created;
}

bool createApplicationOnce() {
    // The lock is held while the factory runs, so two racing entry points
    // cannot both create the application.
    std::lock_guard<std::mutex> lock(entry().mutex);
    if (entry().created) return false;
    if (!entry().factory) {
        engine::log("nativeAppInit: no application factory is set, nothing created");
        return false;
    }
    entry().factory();
    entry().created = true;
    return true;
}

}  // namespace engine::platform

extern "C" JNIEXPORT void nativeAppInit(JNIEnv* /*env*/) {
    __android_log_print(ANDROID_LOG_DEBUG, "main", "%s", __func__);
    engine::platform::createApplicationOnce();
}
