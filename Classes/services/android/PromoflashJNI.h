#pragma once
// Bridge to the Java promotional news pop-up (com.common.android.promoflash.Promoflash),
// registered by its nativeInit and unregistered again by its nativeDestroy.

#include <jni.h>

#include "JavaBridge.h"
#include "JniExport.h"

class KG_JNI_API PromoflashJNI {
  public:
    static PromoflashJNI* getInstance();
    /// Unregisters: the references are released and the pop-up can no longer be asked for.
    static void destroy();

    bool init(JNIEnv* env, jobject obj);
    /// Shows the news pop-up; unregistered: "PromoflashJNI::doPromoflash() failed!".
    void doPromoflash();

  private:
    PromoflashJNI();
    JavaBridge bridge_;
};
