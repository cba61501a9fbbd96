#include "SystemFunctionJNI.h"

#include <android/log.h>

#include <vector>

#include "JniTestHooks.h"
#include "engine/base/MainThreadHandoff.h"

namespace {

enum Method : size_t {
    kPopAlertDialog,
    kMakeToast,
    kRefreshDCIM,
    kListAssetFiles,
    kGetSdCardPath,
    kCheckNetworkAvailable,
    kIsTablet,
    kDensityScale,
    kRateUs,
    kSendMailByIntent,
    kSendEmailAndFilePic,
    kEndSession,
    kIsRate,
};

constexpr const char* kS = "(Ljava/lang/String;)V";

std::vector<JavaMethod> methods() {
    return {
        {"popAlertDialog", kS, "get Method popAlertDialog id Failed!"},
        {"makeToast", kS, "get Method makeToast id Failed!"},
        {"refreshDCIM", kS, "get MethodRefreshDCIM id Failed!"},
        {"listAssetFiles", "(Ljava/lang/String;)I", "get MethodListAsset id Failed!"},
        {"getSdCardPath", "()Ljava/lang/String;", "get MethodGetSdCardPath id Failed!"},
        {"checkNetworkAvailable", "()Z", "get MethodCheckNetworkAvailable id Failed!"},
        {"isTablet", "()Z", "get MethodIsTableAvailable id Failed!"},
        {"densityScale", "()F", "get MethodDensityScale id Failed!"},
        {"rateUs", "()V", "get MethodRateUs id Failed!"},
        {"sendMailByIntent", "(Ljava/lang/String;Ljava/lang/String;)V", "get MethodSendEmail id Failed!"},
        {"sendEmailAndFilePic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         "get MethodSendEmailAndFilePic id Failed!"},
        {"endSession", "()V", "get MethodEndSession id Failed!"},
        {"isRate", "()Z", "get MethodHasRated id Failed!"},
    };
}

[[maybe_unused]] const bool kReset =
    (engine::platform::addJniTestReset([] { SystemFunctionJNI::destroy(); }), true);

}  // namespace

SystemFunctionJNI* SystemFunctionJNI::getInstance() {
    static SystemFunctionJNI* instance = new SystemFunctionJNI;
    return instance;
}

// The object itself stays: a call racing with the destroy works on the record it holds.
void SystemFunctionJNI::destroy() {
    getInstance()->bridge_.destroy();
}

SystemFunctionJNI::SystemFunctionJNI()
    : bridge_(methods(), "get SystemFunction class Failed!", "Cache Java Obj Failed!") {}

bool SystemFunctionJNI::init(JNIEnv* env, jobject obj) {
    return bridge_.init(env, obj);
}

void SystemFunctionJNI::callWithTexts(size_t method, std::initializer_list<const char*> texts) {
    bridge_.with(method, [&](JNIEnv* env, jobject obj, jmethodID id) {
        std::vector<engine::platform::LocalRef<jstring>> args;
        for (const char* t : texts) {
            args.push_back(JNIHelper::newString(env, t ? t : ""));
            if (!args.back()) return;
        }
        if (args.size() == 1) env->CallVoidMethod(obj, id, args[0].get());
        if (args.size() == 2) env->CallVoidMethod(obj, id, args[0].get(), args[1].get());
        if (args.size() == 3) env->CallVoidMethod(obj, id, args[0].get(), args[1].get(), args[2].get());
    });
}

void SystemFunctionJNI::popAlertDialog(const char* message) {
    callWithTexts(kPopAlertDialog, {message});
}
void SystemFunctionJNI::makeToast(const char* message) {
    callWithTexts(kMakeToast, {message});
}

std::string SystemFunctionJNI::getSdCardPath() {
    if (!bridge_.isRegistered()) {
        JNIHelper::logError("SystemFunctionJNI::getSdCardPath() failed!");
        return {};
    }
    return bridge_.callString(kGetSdCardPath);
}

bool SystemFunctionJNI::checkNetworkAvailable() {
    return bridge_.callBoolean(kCheckNetworkAvailable);
}
bool SystemFunctionJNI::isTablet() {
    return bridge_.callBoolean(kIsTablet);
}
float SystemFunctionJNI::densityScale() {
    return bridge_.callFloat(kDensityScale, 1.0f);
}

void SystemFunctionJNI::refreshDCIM(const std::string& path) {
    if (!bridge_.isRegistered()) {
        __android_log_print(ANDROID_LOG_ERROR, "from jni", "SystemFunctionJNI::%s() failed!", "refreshDCIM");
        return;
    }
    __android_log_print(ANDROID_LOG_ERROR, "from jni", "%s %s", __FILE__, "refreshDCIM");
    bridge_.callWithString(kRefreshDCIM, path);
}

int SystemFunctionJNI::listAssetFiles(const char* path) {
    jint count = 0;
    bridge_.with(kListAssetFiles, [&](JNIEnv* env, jobject obj, jmethodID id) {
        engine::platform::LocalRef<jstring> arg = JNIHelper::newString(env, path ? path : "");
        if (arg) count = env->CallIntMethod(obj, id, arg.get());
    });
    return count;
}

void SystemFunctionJNI::rateUs() {
    bridge_.callVoid(kRateUs);
}

void SystemFunctionJNI::sendEmail(const char* subject, const char* body) {
    callWithTexts(kSendMailByIntent, {subject, body});
}

void SystemFunctionJNI::sendEmailAndFilePic(const char* subject, const char* body, const char* file) {
    callWithTexts(kSendEmailAndFilePic, {subject, body, file});
}

void SystemFunctionJNI::endSession() {
    bridge_.callVoid(kEndSession);
}
bool SystemFunctionJNI::isRate() {
    return bridge_.callBoolean(kIsRate);
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_system_SystemFunction_nativeInit(JNIEnv* env, jobject obj) {
    SystemFunctionJNI::getInstance()->init(env, obj);
}

JNIEXPORT void JNICALL Java_com_common_android_system_SystemFunction_nativeDestroy(JNIEnv*, jobject) {
    // Calls run on the main thread: the registration ends there, between two of them.
    engine::platform::runOnMainThread([] { SystemFunctionJNI::destroy(); });
}

}  // extern "C"
