#pragma once
// Second bridge to a Java system-function object
// (com.common.android.jni.VNSystemFunction): mail, alerts and toasts, the
// more-games page, the store page, rating, the storage root, the gallery
// refresh and device queries. The game calls none of it; the Java side may
// register its object (nativeInit) and free it (nativeDestroy). Unregistered,
// every operation logs "SystemFunctionManager::<op>() failed!" and does
// nothing (queries answer false, 0, 1.0 or "").

#include <jni.h>

#include <initializer_list>
#include <string>

#include "JavaBridge.h"
#include "JniExport.h"

class KG_JNI_API SystemFunctionManager {
  public:
    static SystemFunctionManager* getInstance();
    /// Unregisters: the Java object's references are released and later calls do nothing.
    static void destroy();

    /// Looks the class and every method up (in a fixed order), then caches the object.
    bool init(JNIEnv* env, jobject obj);
    bool isRegistered() const;

    void sendEmail(const char* subject, const char* body);
    void popAlertDialog(const char* message);
    void makeToast(const char* message);
    void showMoreGame();
    void go2MarketDetail(const char* packageName);
    void rating();
    void contactUs();
    void sendEmailAndAssetPic(const char* subject, const char* body, const char* asset);
    void sendEmailAndFilePic(const char* subject, const char* body, const char* file);
    std::string getSdCardPath();
    bool checkNetworkAvailable();
    bool isTabletAvailable();
    float densityScale();
    void rateUs();
    void doPromoflash();
    void endSession();
    void refreshDCIM(const char* path);
    int getScreenRotation();

  private:
    SystemFunctionManager();
    /// False (with the operation's failure line) while no Java object is registered.
    bool registered(const char* operation) const;
    /// Calls a void method taking the given texts (none to three).
    void callWithTexts(const char* operation, size_t method, std::initializer_list<const char*> texts);

    JavaBridge bridge_;
};
