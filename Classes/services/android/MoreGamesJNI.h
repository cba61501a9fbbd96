#pragma once
// Bridge to the Java more-games page (com.common.android.moregame.MoreGamesJni):
// opens the page and hears when its icons are downloaded.

#include <jni.h>

#include <map>
#include <string>
#include <vector>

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

    /// Asks the Java object to start over (its init): it downloads the icons again.
    void refresh();
    /// The downloaded icon files, in Java's order up to the first null entry; empty when unknown.
    std::vector<std::string> getIconsPath();
    /// Paths of the button pictures and app icons; "" when unknown or null (logged).
    std::string getButtonImagePath();
    std::string getSmallButtonImagePath();
    std::string getDefaultAppIconPath();
    std::string getFirstAppIconPath();
    KG_JNI_LOCAL void resetForTests();

  private:
    MoreGamesJNI();
    /// A text query: its line when the method is missing, another when Java answers null.
    std::string pathQuery(size_t method, const char* missingLine, const char* nullLine);
    JavaBridge bridge_;
};
