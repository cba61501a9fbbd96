#include "SystemFunctionManager.h"

#include <android/log.h>

#include <array>
#include <vector>

#include "JniTestHooks.h"
#include "engine/base/MainThreadHandoff.h"

namespace {

enum Method : size_t {
    kSendMailByIntent,
    kPopAlertDialog,
    kGetScreenRotation,
    kMakeToast,
    kShowMoreGame,
    kGo2MarketDetail,
    kRating,
    kContactUs,
    kSendEmailAndAssetPic,
    kSendEmailAndFilePic,
    kGetSdCardPath,
    kCheckNetworkAvailable,
    kIsTabletAvailable,
    kDensityScale,
    kRateUs,
    kPromoflash,
    kEndSession,
    kRefreshDCIM,
};

constexpr const char* kS = "(Ljava/lang/String;)V";
constexpr const char* kSSS = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// Looked up in this order; the first one missing ends the registration.
std::vector<JavaMethod> methods() {
    return {
        {"sendMailByIntent", "(Ljava/lang/String;Ljava/lang/String;)V", "get Method SendEmail id Failed!"},
        {"popAlertDialog", kS, "get Method popAlertDialog id Failed!"},
        {"getScreenRotation", "()I", "get getScreenRotation id Failed!"},
        {"makeToast", kS, "get Method makeToast id Failed!"},
        {"showMoreGame", "()V", "get Method ShowMoreGame id Failed!"},
        {"go2MarketDetail", kS, "get MethodGo2MarketDetail id Failed!"},
        {"rating", "()V", "get MethodRating id Failed!"},
        {"contactUs", "()V", "get MethodContactUs id Failed!"},
        {"sendEmailAndAssetPic", kSSS, "get MethodSendEmailAndAssetPic id Failed!"},
        {"sendEmailAndFilePic", kSSS, "get MethodSendEmailAndFilePic id Failed!"},
        {"getSdCardPath", "()Ljava/lang/String;", "get MethodGetSdCardPath id Failed!"},
        {"checkNetworkAvailable", "()Z", "get MethodCheckNetworkAvailable id Failed!"},
        {"isTabletAvailable", "()Z", "get MethodIsTableAvailable id Failed!"},
        {"densityScale", "()F", "get MethodDensityScale id Failed!"},
        {"rating", "()V", "get MethodRateUs id Failed!"},
        {"promoflash", "()V", "get MethodPromoflash id Failed!"},
        {"endSession", "()V", "get MethodEndAnalytics id Failed!"},
        {"refreshDCIM", kS, "get MethodRefreshDCIM id Failed!"},
    };
}

[[maybe_unused]] const bool kReset =
    (engine::platform::addJniTestReset([] { SystemFunctionManager::destroy(); }), true);

}  // namespace

SystemFunctionManager* SystemFunctionManager::getInstance() {
    static SystemFunctionManager* instance = new SystemFunctionManager;
    return instance;
}

// The object itself stays: a call racing with the destroy works on the record it holds.
void SystemFunctionManager::destroy() {
    getInstance()->bridge_.destroy();
}

SystemFunctionManager::SystemFunctionManager()
    : bridge_(methods(), "get VNSystemFunction class Failed!", "Cache vnSFJava Failed!",
              JavaBridge::Order::MethodsFirst) {}

bool SystemFunctionManager::init(JNIEnv* env, jobject obj) {
    __android_log_print(ANDROID_LOG_ERROR, "from jni", "1111%s",
                        "bool SystemFunctionManager::init(JNIEnv*, jobject)");
    return bridge_.init(env, obj);
}

bool SystemFunctionManager::isRegistered() const {
    return bridge_.isRegistered();
}

bool SystemFunctionManager::registered(const char* operation) const {
    if (bridge_.isRegistered()) return true;
    __android_log_print(ANDROID_LOG_ERROR, "from jni", "SystemFunctionManager::%s() failed!", operation);
    return false;
}

void SystemFunctionManager::callWithTexts(const char* operation, size_t method,
                                          std::initializer_list<const char*> texts) {
    if (!registered(operation)) return;
    bridge_.with(method, [&](JNIEnv* env, jobject obj, jmethodID id) {
        std::vector<engine::platform::LocalRef<jstring>> args;
        std::array<jvalue, 3> values{};
        for (const char* t : texts) {
            args.push_back(JNIHelper::newString(env, t ? t : ""));
            if (!args.back()) return;
            values[args.size() - 1].l = args.back().get();
        }
        env->CallVoidMethodA(obj, id, values.data());
    });
}

void SystemFunctionManager::sendEmail(const char* subject, const char* body) {
    callWithTexts("sendEmail", kSendMailByIntent, {subject, body});
}
void SystemFunctionManager::popAlertDialog(const char* message) {
    callWithTexts("popAlertDialog", kPopAlertDialog, {message});
}
void SystemFunctionManager::makeToast(const char* message) {
    callWithTexts("makeToast", kMakeToast, {message});
}
void SystemFunctionManager::showMoreGame() {
    callWithTexts("showMoreGame", kShowMoreGame, {});
}
void SystemFunctionManager::go2MarketDetail(const char* packageName) {
    callWithTexts("go2MarketDetail", kGo2MarketDetail, {packageName});
}
void SystemFunctionManager::rating() {
    callWithTexts("rating", kRating, {});
}
void SystemFunctionManager::contactUs() {
    callWithTexts("contactUs", kContactUs, {});
}
void SystemFunctionManager::sendEmailAndAssetPic(const char* subject, const char* body, const char* asset) {
    callWithTexts("sendEmailAndAssetPic", kSendEmailAndAssetPic, {subject, body, asset});
}
void SystemFunctionManager::sendEmailAndFilePic(const char* subject, const char* body, const char* file) {
    callWithTexts("sendEmailAndFilePic", kSendEmailAndFilePic, {subject, body, file});
}
void SystemFunctionManager::rateUs() {
    callWithTexts("rateUs", kRateUs, {});
}
void SystemFunctionManager::doPromoflash() {
    callWithTexts("doPromoflash", kPromoflash, {});
}
void SystemFunctionManager::endSession() {
    callWithTexts("endSession", kEndSession, {});
}
void SystemFunctionManager::refreshDCIM(const char* path) {
    callWithTexts("refreshDCIM", kRefreshDCIM, {path});
}

std::string SystemFunctionManager::getSdCardPath() {
    return registered("getSdCardPath") ? bridge_.callString(kGetSdCardPath) : std::string();
}
bool SystemFunctionManager::checkNetworkAvailable() {
    return registered("checkNetworkAvailable") && bridge_.callBoolean(kCheckNetworkAvailable);
}
bool SystemFunctionManager::isTabletAvailable() {
    return registered("isTabletAvailable") && bridge_.callBoolean(kIsTabletAvailable);
}
float SystemFunctionManager::densityScale() {
    return registered("densityScale") ? bridge_.callFloat(kDensityScale, 1.0f) : 1.0f;
}
int SystemFunctionManager::getScreenRotation() {
    return registered("getScreenRotation") ? bridge_.callInt(kGetScreenRotation) : 0;
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_jni_VNSystemFunction_nativeInit(JNIEnv* env, jobject obj) {
    __android_log_print(ANDROID_LOG_ERROR, "from jni", "%s", __func__);
    SystemFunctionManager::getInstance()->init(env, obj);
}

JNIEXPORT void JNICALL Java_com_common_android_jni_VNSystemFunction_nativeDestroy(JNIEnv*, jobject) {
    // Calls run on the main thread: the registration ends there, between two of them.
    engine::platform::runOnMainThread([] { SystemFunctionManager::destroy(); });
}

}  // extern "C"
