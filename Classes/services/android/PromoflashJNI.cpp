#include "PromoflashJNI.h"

#include "JniTestHooks.h"
#include "engine/base/MainThreadHandoff.h"

namespace {
[[maybe_unused]] const bool kReset =
    (engine::platform::addJniTestReset([] { PromoflashJNI::destroy(); }), true);
}  // namespace

PromoflashJNI* PromoflashJNI::getInstance() {
    static PromoflashJNI* instance = new PromoflashJNI;
    return instance;
}

// The object stays: a call racing with the destroy works on the record it holds.
void PromoflashJNI::destroy() {
    getInstance()->bridge_.destroy();
}

PromoflashJNI::PromoflashJNI()
    : bridge_({{"doPromoflash_always", "()V", "get MethodDoPromoflash id Failed!"}},
              "get Promoflash class Failed!", "Cache Java Obj Failed!") {}

bool PromoflashJNI::init(JNIEnv* env, jobject obj) {
    return bridge_.init(env, obj);
}

void PromoflashJNI::doPromoflash() {
    if (!bridge_.isRegistered()) {
        JNIHelper::logError("PromoflashJNI::doPromoflash() failed!");
        return;
    }
    bridge_.callVoid(0);
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_promoflash_Promoflash_nativeInit(JNIEnv* env, jobject obj) {
    PromoflashJNI::getInstance()->init(env, obj);
}

JNIEXPORT void JNICALL Java_com_common_android_promoflash_Promoflash_nativeDestroy(JNIEnv*, jobject) {
    // Calls run on the main thread: the registration ends there, between two of them.
    engine::platform::runOnMainThread([] { PromoflashJNI::destroy(); });
}

}  // extern "C"
