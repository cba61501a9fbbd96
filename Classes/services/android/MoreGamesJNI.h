#pragma once
// Bridge to the Java more-games page (com.common.android.moregame.MoreGamesJni):
// opens the page and hears when its icons are downloaded.

#include <jni.h>

#include <map>
#include <string>

#include "JavaBridge.h"
#include "JniExport.h"

class KG_JNI_API MoreGamesJNI {
  public:
    static MoreGamesJNI* getInstance();

    bool init(JNIEnv* env, jobject obj);
    /// Opens the page with the animation type and a Java HashMap of the parameters (empty for null).
    void show(int type, const std::map<std::string, std::string>* params);
    /// The Java notice: the first line at once, the manager's callback and delegate on the main thread.
    void onDownloadImagesFinished();
    void resetForTests();

  private:
    MoreGamesJNI();
    JavaBridge bridge_;
};
