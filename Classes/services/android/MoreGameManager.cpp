#include "MoreGameManager.h"

#include "JniTestHooks.h"
#include "engine/base/MainThreadHandoff.h"

namespace {
[[maybe_unused]] const bool kReset =
    (engine::platform::addJniTestReset([] { MoreGameManager::destroy(); }), true);
}  // namespace

MoreGameManager* MoreGameManager::getInstance() {
    static MoreGameManager* instance = new MoreGameManager;
    return instance;
}

// The object stays: a call racing with the destroy works on the record it holds.
void MoreGameManager::destroy() {
    getInstance()->bridge_.destroy();
}

MoreGameManager::MoreGameManager()
    : bridge_({{"getMoreGame", "()Ljava/lang/String;", "get getMoreGameUrl id Failed!"}},
              "get MoreGameManager class Failed!", "Cache MoreGameUrl jobject Failed!",
              JavaBridge::Order::MethodsFirst) {}

bool MoreGameManager::init(JNIEnv* env, jobject obj) {
    if (!bridge_.init(env, obj)) return false;
    JNIHelper::logError("get MoreGameManager class Succeed!");
    return true;
}

std::string MoreGameManager::getMoreGameUrl() {
    if (!bridge_.isRegistered()) {
        JNIHelper::logError("MoreGameManager::getMoreGameUrl() failed!");
        return {};
    }
    return bridge_.callString(0);
}

extern "C" {

JNIEXPORT void JNICALL Java_com_quillfern_component_MoreGameUrl_nativeInit(JNIEnv* env, jobject obj) {
    MoreGameManager::getInstance()->init(env, obj);
}

JNIEXPORT void JNICALL Java_com_quillfern_component_MoreGameUrl_destroy(JNIEnv*, jobject) {
    // Calls run on the main thread: the registration ends there, between two of them.
    engine::platform::runOnMainThread([] { MoreGameManager::destroy(); });
}

}  // extern "C"
