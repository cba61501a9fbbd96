#pragma once
// Bridge to the Java system-function object (com.common.android.system.SystemFunction):
// storage root, gallery refresh, alerts and toasts, mail, rating. It registers
// through its nativeInit and unregisters through nativeDestroy; unregistered,
// every call does nothing and every query answers false, 0 or "".

#include <jni.h>

#include <string>

#include "JavaBridge.h"
#include "JniExport.h"

class KG_JNI_API SystemFunctionJNI {
  public:
    static SystemFunctionJNI* getInstance();
    /// Unregisters: the Java object's references are released and later calls do nothing.
    static void destroy();

    bool init(JNIEnv* env, jobject obj);

    void popAlertDialog(const char* message);
    void makeToast(const char* message);
    /// The storage root as Java reports it; "" when unregistered (logged) or when Java answers null.
    std::string getSdCardPath();
    bool checkNetworkAvailable();
    bool isTablet();
    float densityScale();
    /// Tells the system's media index about a new file.
    void refreshDCIM(const std::string& path);
    int listAssetFiles(const char* path);
    void rateUs();
    virtual void sendEmail(const char* subject, const char* body);
    virtual void sendEmailAndFilePic(const char* subject, const char* body, const char* file);
    virtual void endSession();
    bool isRate();

    virtual ~SystemFunctionJNI() = default;

  private:
    SystemFunctionJNI();
    /// Calls a void method taking the given texts (one, two or three).
    void callWithTexts(size_t method, std::initializer_list<const char*> texts);

    JavaBridge bridge_;
};
