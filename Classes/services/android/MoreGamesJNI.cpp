#include "MoreGamesJNI.h"

#include "JniTestReset.h"
#include "QLMMoreGameManager.h"
#include "engine/base/MainThreadHandoff.h"

namespace {
enum Method : size_t { kInit, kRefreshIcons, kShow };
constexpr const char* kGetS = "()Ljava/lang/String;";

[[maybe_unused]] const bool kReset =
    (engine::platform::addJniTestReset([] { MoreGamesJNI::getInstance()->resetForTests(); }), true);

using engine::platform::LocalRef;

/// A new java.util.HashMap holding the pairs in key order; empty reference (logged) on failure.
LocalRef<jobject> newHashMap(JNIEnv* env, const std::map<std::string, std::string>* params) {
    LocalRef<jclass> mapClass(env, env->FindClass("java/util/HashMap"));
    if (JNIHelper::clearException(env, "FindClass java/util/HashMap") || !mapClass) return {};
    jmethodID construct = env->GetMethodID(mapClass.get(), "<init>", "()V");
    jmethodID put =
        env->GetMethodID(mapClass.get(), "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    if (JNIHelper::clearException(env, "HashMap methods") || !construct || !put) return {};
    LocalRef<jobject> map(env, env->NewObject(mapClass.get(), construct));
    if (JNIHelper::clearException(env, "new HashMap") || !map) return {};
    if (!params) return map;
    for (const auto& [key, value] : *params) {
        LocalRef<jstring> k = JNIHelper::newString(env, key);
        LocalRef<jstring> v = JNIHelper::newString(env, value);
        if (!k || !v) return {};
        LocalRef<jobject> previous(env, env->CallObjectMethod(map.get(), put, k.get(), v.get()));
        if (JNIHelper::clearException(env, "HashMap.put")) return {};
    }
    return map;
}
}  // namespace

MoreGamesJNI* MoreGamesJNI::getInstance() {
    static MoreGamesJNI* instance = new MoreGamesJNI;
    return instance;
}

MoreGamesJNI::MoreGamesJNI()
    : bridge_(
          {
              {"init", "()V", "get Method init Failed!"},
              {"refreshIcons", "()V", "get Method refreshIcons Failed!"},
              {"show", "(ILjava/util/HashMap;)V", "get Method show Failed!"},
              {"getIconsPath", "()Ljava/util/ArrayList;", "get Method getLocalPath Failed!"},
              {"getButtonImagePath", kGetS, "get Method getButtonImagePath Failed!"},
              {"getDefaultAppIconPath", kGetS, "get Method getDefaultAppIconPath Failed!"},
              {"getFirstAppIconPath", kGetS, "get Method getFirstAppIconPath Failed!"},
              {"getSmallButtonImagePath", kGetS, "get Method getSmallButtonImagePath Failed!"},
          },
          "get MoreGamesJni class Failed!", "Cache Java Obj Failed!") {}

bool MoreGamesJNI::init(JNIEnv* env, jobject obj) {
    return bridge_.init(env, obj);
}

void MoreGamesJNI::show(int type, const std::map<std::string, std::string>* params) {
    if (!bridge_.hasMethod(kShow)) {
        JNIHelper::logError("MoreGamesJNI::show() failed!");
        return;
    }
    bridge_.with(kShow, [&](JNIEnv* env, jobject obj, jmethodID id) {
        LocalRef<jobject> map = newHashMap(env, params);
        if (map) env->CallVoidMethod(obj, id, jint(type), map.get());
    });
}

void MoreGamesJNI::onDownloadImagesFinished() {
    JNIHelper::logError("----------->MoreGamesJNI::onDownloadImagesFinished()");
    engine::platform::runOnMainThread([] {
        QLMMoreGameManager* manager = QLMMoreGameManager::getInstance();
        if (manager->_downloadImagesFinishedCallback) {
            JNIHelper::logError("----------->MoreGamesJNI::downloadImagesFinished is not null");
            manager->_downloadImagesFinishedCallback();
        }
        if (manager->_delegate) {
            JNIHelper::logError("----------->MoreGamesJNI:delegate is not null");
            manager->_delegate->downloadImagesFinished();
        }
    });
}

void MoreGamesJNI::resetForTests() {
    bridge_.destroy();
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_moregame_MoreGamesJni_nativeInit(JNIEnv* env, jobject obj) {
    MoreGamesJNI::getInstance()->init(env, obj);
}

JNIEXPORT void JNICALL Java_com_common_android_moregame_MoreGamesJni_nativeMoreGamesIconDownloaded(JNIEnv*,
                                                                                                   jobject) {
    MoreGamesJNI::getInstance()->onDownloadImagesFinished();
}

}  // extern "C"
