/*
 * Connects the Java cross-promotion object to the CrosspromoAds unit. Java enters through the
 * exported natives, which fetch the singleton and call its event methods; these pass a member
 * function of the unit to deliverTo, so the unit's code need not run on the thread Java called
 * from. Registration through nativeInit comes before any request that needs the Java object.
 */
#include "CrosspromoAdsJNI.h"

#include "CrosspromoAds.h"
#include "JniTestHooks.h"

// The function-local static is built once even when two threads arrive together, and the heap
// object has no destructor call at exit, so Java callbacks can't meet a destroyed bridge.
CrosspromoAdsJNI* CrosspromoAdsJNI::getInstance() {
    static CrosspromoAdsJNI* instance = new CrosspromoAdsJNI;
    return instance;
}

// The methods listed match the operations the header makes public, with IsPreloaded in place of
// the banner's size, layout and visibility calls.
CrosspromoAdsJNI::CrosspromoAdsJNI()
    : AdBridge("initial JNI CrosspromoAds class Failed!",
               {AdMethod::Preload, AdMethod::SetAutoShow, AdMethod::Show, AdMethod::IsAutoShow,
                AdMethod::IsPreloaded, AdMethod::SetDebugMode},
               true) {}

void CrosspromoAdsJNI::onCrosspromoLoaded() {
    deliverTo(&CrosspromoAds::onCrosspromoLoaded);
}
// The error travels along as an argument of the delivered call, the only event here that has one.
void CrosspromoAdsJNI::onCrosspromoFailed(const std::string& error) {
    deliverTo(&CrosspromoAds::onCrosspromoFailed, error);
}
void CrosspromoAdsJNI::onCrosspromoClicked() {
    deliverTo(&CrosspromoAds::onCrosspromoClicked);
}
void CrosspromoAdsJNI::onCrosspromoExpanded() {
    deliverTo(&CrosspromoAds::onCrosspromoExpanded);
}
void CrosspromoAdsJNI::onCrosspromoCollapsed() {
    deliverTo(&CrosspromoAds::onCrosspromoCollapsed);
}

namespace {
// Registered while the library's statics are initialised. The lambda captures nothing and looks
// the bridge up only when a reset runs, so registration itself doesn't create the instance.
[[maybe_unused]] const bool kReset =
    (engine::platform::addJniTestReset([] { CrosspromoAdsJNI::getInstance()->resetForTests(); }), true);
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeInit(JNIEnv* env, jobject obj) {
    CrosspromoAdsJNI::getInstance()->init(env, obj);
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoLoaded(JNIEnv*,
                                                                                                 jobject) {
    CrosspromoAdsJNI::getInstance()->onCrosspromoLoaded();
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoFailed(
    JNIEnv* env, jobject, jstring error) {
    // Conversion needs this thread's env and the still valid local reference, so it is done before
    // the event is handed on; a null string gives "".
    CrosspromoAdsJNI::getInstance()->onCrosspromoFailed(JNIHelper::toString(env, error));
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoClicked(JNIEnv*,
                                                                                                  jobject) {
    CrosspromoAdsJNI::getInstance()->onCrosspromoClicked();
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoExpanded(JNIEnv*,
                                                                                                   jobject) {
    CrosspromoAdsJNI::getInstance()->onCrosspromoExpanded();
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoCollapsed(JNIEnv*,
                                                                                                    jobject) {
    CrosspromoAdsJNI::getInstance()->onCrosspromoCollapsed();
}

}  // extern "C"
