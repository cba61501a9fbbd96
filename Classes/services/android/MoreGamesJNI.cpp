/*
 * Carries calls between the game and the Java more-games object. Outgoing calls go through
 * bridge_, which picks a Java method by its index in the table the constructor hands over, so
 * nativeInit has to register the object first. Java's strings and lists are turned into C++ values
 * before a query returns, and a failed query gives an empty result. In the other direction, the
 * notice that the icons are downloaded is passed to the main thread, where it reaches the callback
 * and then the delegate held by QLMMoreGameManager.
 */
#include "MoreGamesJNI.h"

#include <android/log.h>

#include "JniTestHooks.h"
#include "QLMMoreGameManager.h"
#include "engine/base/MainThreadHandoff.h"

namespace {
// Each value is the index of a row in the constructor's table, so both must keep the same order:
// kGetIconsPath is 3 and row 3, counted from 0, is getIconsPath. A name inserted in one place
// alone would pair the later calls with another method's id and signature.
enum Method : size_t {
    kInit,
    kRefreshIcons,
    kShow,
    kGetIconsPath,
    kGetButtonImagePath,
    kGetDefaultAppIconPath,
    kGetFirstAppIconPath,
    kGetSmallButtonImagePath,
};
constexpr const char* kGetS = "()Ljava/lang/String;";

// Initialising this constant is what registers the reset; the comma expression drops the call's
// result and yields true. The singleton is asked for when the reset runs, not at registration.
[[maybe_unused]] const bool kReset =
    (engine::platform::addJniTestReset([] { MoreGamesJNI::getInstance()->resetForTests(); }), true);

using engine::platform::LocalRef;

/// A new java.util.HashMap holding the pairs in key order; empty reference (logged) on failure.
LocalRef<jobject> newHashMap(JNIEnv* env, const std::map<std::string, std::string>* params) {
    // Each JNI step is followed by an exception check, because most JNI functions must not be
    // called while a Java exception is pending.
    LocalRef<jclass> mapClass(env, env->FindClass("java/util/HashMap"));
    if (JNIHelper::clearException(env, "FindClass java/util/HashMap") || !mapClass) return {};
    jmethodID construct = env->GetMethodID(mapClass.get(), "<init>", "()V");
    jmethodID put =
        env->GetMethodID(mapClass.get(), "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    if (JNIHelper::clearException(env, "HashMap methods") || !construct || !put) return {};
    LocalRef<jobject> map(env, env->NewObject(mapClass.get(), construct));
    if (JNIHelper::clearException(env, "new HashMap") || !map) return {};
    // Null parameters still give a map, so Java's show receives an empty HashMap and not null.
    if (!params) return map;
    for (const auto& [key, value] : *params) {
        LocalRef<jstring> k = JNIHelper::newString(env, key);
        LocalRef<jstring> v = JNIHelper::newString(env, value);
        // One entry that cannot be converted discards the whole map, so Java is not given a
        // partial set of parameters.
        if (!k || !v) return {};
        // HashMap.put returns the value formerly stored under the key as a new local reference;
        // holding it in a LocalRef keeps references from piling up over a long map.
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

// Each row holds the Java name, the JNI signature and the line for a failed lookup. The signature
// must agree with how the method is called below: show is (ILjava/util/HashMap;)V, an int and a
// HashMap with no result.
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
        // Without a map Java is not called, and the caller is not told. The call is variadic, so
        // type is cast to exactly the jint that the signature names.
        if (map) env->CallVoidMethod(obj, id, jint(type), map.get());
    });
}

void MoreGamesJNI::onDownloadImagesFinished() {
    JNIHelper::logError("----------->MoreGamesJNI::onDownloadImagesFinished()");
    // The manager's fields are read inside the task, not when Java calls, so a callback set before
    // the task runs is still heard.
    engine::platform::runOnMainThread([] {
        QLMMoreGameManager* manager = QLMMoreGameManager::getInstance();
        if (manager->_downloadImagesFinishedCallback) {
            JNIHelper::logError("----------->MoreGamesJNI::downloadImagesFinished is not null");
            manager->_downloadImagesFinishedCallback();
        }
        // Read after the callback has run: a callback that clears or replaces _delegate decides
        // who gets this second notice.
        if (manager->_delegate) {
            JNIHelper::logError("----------->MoreGamesJNI:delegate is not null");
            manager->_delegate->downloadImagesFinished();
        }
    });
}

// This runs the Java method named init, not init() of this class, which registers the object.
void MoreGamesJNI::refresh() {
    bridge_.callVoid(kInit);
}

// Keeps three failures apart in the log: a missing method gives missingLine, an exception its own
// line, and a null answer nullLine. All three return "". An empty Java string also returns "", but
// sets answered, so nullLine is not logged for it.
std::string MoreGamesJNI::pathQuery(size_t method, const char* missingLine, const char* nullLine) {
    if (!bridge_.hasMethod(method)) {
        JNIHelper::logError(missingLine);
        return {};
    }
    bool answered = false;
    std::string out;
    bridge_.with(method, [&](JNIEnv* env, jobject obj, jmethodID id) {
        LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(obj, id)));
        if (JNIHelper::clearException(env, "more-games path")) {
            answered = true;  // logged as the exception
            return;
        }
        if (!text) return;
        answered = true;
        out = JNIHelper::toString(env, text.get());
        __android_log_print(ANDROID_LOG_ERROR, "from jni", "----+++---%s", out.c_str());
    });
    if (!answered) JNIHelper::logError(nullLine);
    return out;
}

std::string MoreGamesJNI::getButtonImagePath() {
    return pathQuery(kGetButtonImagePath, "get Method getButtonImagePath Failed!",
                     "Method getButtonImagePath return NULL!");
}
std::string MoreGamesJNI::getSmallButtonImagePath() {
    return pathQuery(kGetSmallButtonImagePath, "get Method getSmallButtonImagePath Failed!",
                     "Method getSmallButtonImagePath return NULL!");
}
std::string MoreGamesJNI::getDefaultAppIconPath() {
    return pathQuery(kGetDefaultAppIconPath, "get Method getDefaultAppIconPath Failed!",
                     "Method getDefaultAppIconPath return NULL!");
}
std::string MoreGamesJNI::getFirstAppIconPath() {
    return pathQuery(kGetFirstAppIconPath, "get getFirstAppIconPath Failed!",
                     "Method getFirstAppIconPath return NULL!");
}

// Paths read before a failure are kept: a list of "a.png", null, "b.png" gives just "a.png".
std::vector<std::string> MoreGamesJNI::getIconsPath() {
    std::vector<std::string> paths;
    if (!bridge_.hasMethod(kGetIconsPath)) {
        JNIHelper::logError("MoreGamesJNI::getIconsPath() failed!");
        return paths;
    }
    bridge_.with(kGetIconsPath, [&](JNIEnv* env, jobject obj, jmethodID id) {
        LocalRef<jobject> list(env, env->CallObjectMethod(obj, id));
        if (JNIHelper::clearException(env, "getIconsPath") || !list) return;
        LocalRef<jclass> listClass(env, env->FindClass("java/util/ArrayList"));
        if (JNIHelper::clearException(env, "FindClass java/util/ArrayList") || !listClass) return;
        LocalRef<jclass> stringClass(env, env->FindClass("java/lang/String"));
        if (JNIHelper::clearException(env, "FindClass java/lang/String") || !stringClass) return;
        jmethodID size = env->GetMethodID(listClass.get(), "size", "()I");
        jmethodID get = env->GetMethodID(listClass.get(), "get", "(I)Ljava/lang/Object;");
        if (JNIHelper::clearException(env, "ArrayList methods") || !size || !get) return;
        // The size is read once. Should the list shrink meanwhile, get throws and the loop ends
        // with the paths read so far.
        const jint count = env->CallIntMethod(list.get(), size);
        if (JNIHelper::clearException(env, "ArrayList.size")) return;
        for (jint i = 0; i < count; ++i) {
            LocalRef<jobject> item(env, env->CallObjectMethod(list.get(), get, i));
            if (JNIHelper::clearException(env, "ArrayList.get") || !item) return;
            // Java generics are not enforced at run time, so an item may be something other than a
            // String; casting such an object to jstring and reading it would be undefined.
            if (!env->IsInstanceOf(item.get(), stringClass.get())) return;
            paths.push_back(JNIHelper::toString(env, static_cast<jstring>(item.get())));
            __android_log_print(ANDROID_LOG_ERROR, "from jni", "----+++---%s", paths.back().c_str());
        }
    });
    return paths;
}

// Ends the registration but leaves the singleton in place, so pointers from getInstance() stay
// valid.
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
