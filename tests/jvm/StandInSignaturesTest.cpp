// The stand-in Java side offers exactly the classes, methods and JNI
// signatures the bridges look up, and each variant lacks its one method.

#include <gtest/gtest.h>

#include "JvmTest.h"

using javaside::JvmTest;

namespace {

// The class name uses slashes, the form FindClass() expects. isStatic selects the lookup function,
// because JNI finds static and instance methods through separate calls.
struct Method {
    std::string cls;
    std::string name;
    std::string signature;
    bool isStatic = false;
};

// Shorthand for the signatures that recur below: one, two or three strings with no result, and a
// getter that returns a string.
constexpr const char* kS = "(Ljava/lang/String;)V";
constexpr const char* kSS = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kSSS = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kGetS = "()Ljava/lang/String;";

// Builds the list of one ad class from what the kinds share plus the parts the flags add. The kind
// is the word inside the event names, so "Banner" gives nativeOnBannerLoaded. A banner has 16
// methods, an interstitial 12.
std::vector<Method> adMethods(const std::string& cls, const std::string& kind, bool fullScreen, bool layout,
                              bool size) {
    // show() returns a boolean for full-screen ads and nothing for the others. The result type is
    // part of a JNI signature, so the wrong one would not be found.
    std::vector<Method> m = {
        {cls, "preload", "()V"},    {cls, "setAutoShow", "(Z)V"},  {cls, "show", fullScreen ? "()Z" : "()V"},
        {cls, "isAutoShow", "()Z"}, {cls, "setDebugMode", "(Z)V"}, {cls, "nativeInit", "()V"}};
    // Full-screen ads can be asked whether they are loaded; the others can be hidden or removed.
    if (fullScreen)
        m.push_back({cls, "isPreloaded", "()Z"});
    else
        m.insert(m.end(), {{cls, "setVisible", "(Z)V"}, {cls, "remove", "()V"}});
    if (layout) m.push_back({cls, "setLayout", "(I)V"});
    if (size) m.insert(m.end(), {{cls, "getAdViewWidth", "()I"}, {cls, "getAdViewHeight", "()I"}});
    for (const char* event : {"Loaded", "Clicked", "Expanded", "Collapsed"})
        m.push_back({cls, "nativeOn" + kind + event, "()V"});
    // Kept out of the loop because the failure event carries a text and so has another signature.
    m.push_back({cls, "nativeOn" + kind + "Failed", kS});
    return m;
}

// The full table the first test checks. It includes native methods, the ones Java calls into C++,
// because GetMethodID finds them like ordinary ones. A method that a bridge newly looks up needs a
// row here to be covered.
std::vector<Method> allMethods() {
    // Adds the package of the ad classes; the other classes below are written out in full.
    auto cls = [](const char* name) { return std::string("com/common/android/ads/jni/") + name; };
    std::vector<Method> all;
    auto add = [&](std::vector<Method> m) { all.insert(all.end(), m.begin(), m.end()); };
    add(adMethods(cls("BannerAdsJni"), "Banner", false, true, true));
    add(adMethods(cls("RectAdsJni"), "Rect", false, false, false));
    // The class says NativeBanner, but its events use "NativeAds", as in nativeOnNativeAdsLoaded,
    // so the kind cannot be derived from the class name.
    add(adMethods(cls("NativeBannerAdsJni"), "NativeAds", false, true, false));
    add(adMethods(cls("InterstitialAdsJni"), "Interstitial", true, false, false));
    add(adMethods(cls("CrosspromoAdsJni"), "Crosspromo", true, false, false));
    const std::string rewarded = cls("RewardedAdsJni");
    add(adMethods(rewarded, "Rewarded", true, false, false));
    // The reward event takes a text, an int and a boolean, which fits no pattern in adMethods().
    add({{rewarded, "nativeOnRewarded", "(Ljava/lang/String;IZ)V"}});

    const char* sys = "com/common/android/system/SystemFunction";
    add({{sys, "popAlertDialog", kS},
         {sys, "makeToast", kS},
         {sys, "refreshDCIM", kS},
         {sys, "listAssetFiles", "(Ljava/lang/String;)I"},
         {sys, "getSdCardPath", kGetS},
         {sys, "checkNetworkAvailable", "()Z"},
         {sys, "isTablet", "()Z"},
         {sys, "densityScale", "()F"},
         {sys, "rateUs", "()V"},
         {sys, "sendMailByIntent", kSS},
         {sys, "sendEmailAndFilePic", kSSS},
         {sys, "endSession", "()V"},
         {sys, "isRate", "()Z"},
         {sys, "nativeInit", "()V"},
         {sys, "nativeDestroy", "()V"}});
    const char* perm = "com/common/android/permission/PermissionJNI";
    // The request code is an int and the permission mask a long.
    add({{perm, "requestRuntimePermissions", "(IJ)V"},
         {perm, "nativeInit", "()V"},
         {perm, "nativeNotifyGranted", "(IZ)V"}});
    const char* an = "com/common/android/analyticscenter/AnalyticsCenterJni";
    // sendEvent has three overloads, told apart by signature alone, so each needs its own row.
    add({{an, "sendEvent", kSS},
         {an, "sendEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V"},
         {an, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V"},
         {an, "sendScreenEvent", kS},
         {an, "setDebugMode", "(Z)V"},
         {an, "endSession", "()V"},
         {an, "getDebugMode", "()Z"},
         {an, "nativeInit", "()V"}});
    const char* promo = "com/common/android/promoflash/Promoflash";
    add({{promo, "doPromoflash_always", "()V"},
         {promo, "nativeInit", "()V"},
         {promo, "nativeDestroy", "()V"}});
    const char* more = "com/common/android/moregame/MoreGamesJni";
    add({{more, "init", "()V"},
         {more, "refreshIcons", "()V"},
         {more, "show", "(ILjava/util/HashMap;)V"},
         {more, "getIconsPath", "()Ljava/util/ArrayList;"},
         {more, "getButtonImagePath", kGetS},
         {more, "getDefaultAppIconPath", kGetS},
         {more, "getFirstAppIconPath", kGetS},
         {more, "getSmallButtonImagePath", kGetS},
         {more, "nativeInit", "()V"},
         {more, "nativeMoreGamesIconDownloaded", "()V"}});
    const char* loop = "com/common/android/sound/LoopSoundPlayer";
    // The final true marks these as static: the sound player is called on its class, without an
    // object.
    add({{loop, "preloadLoopSounds", kS, true},
         {loop, "unloadLoopSounds", kS, true},
         {loop, "playLoopSound", "(Ljava/lang/String;Z)V", true},
         {loop, "pauseLoopSound", kS, true},
         {loop, "stopLoopSound", kS, true}});
    const char* vn = "com/common/android/jni/VNSystemFunction";
    // Close to SystemFunction but not the same: here it is isTabletAvailable, not isTablet, and
    // rating, not rateUs. Rows cannot be copied from one class to the other unchecked.
    add({{vn, "sendMailByIntent", kSS},
         {vn, "popAlertDialog", kS},
         {vn, "getScreenRotation", "()I"},
         {vn, "makeToast", kS},
         {vn, "showMoreGame", "()V"},
         {vn, "go2MarketDetail", kS},
         {vn, "rating", "()V"},
         {vn, "contactUs", "()V"},
         {vn, "sendEmailAndAssetPic", kSSS},
         {vn, "sendEmailAndFilePic", kSSS},
         {vn, "getSdCardPath", kGetS},
         {vn, "checkNetworkAvailable", "()Z"},
         {vn, "isTabletAvailable", "()Z"},
         {vn, "densityScale", "()F"},
         {vn, "promoflash", "()V"},
         {vn, "endSession", "()V"},
         {vn, "refreshDCIM", kS},
         {vn, "nativeInit", "()V"},
         {vn, "nativeDestroy", "()V"}});
    const char* url = "com/quillfern/component/MoreGameUrl";
    // The native method that ends this registration is called destroy, not nativeDestroy.
    add({{url, "getMoreGame", kGetS}, {url, "nativeInit", "()V"}, {url, "destroy", "()V"}});
    return all;
}

// Adds one lookup helper to the fixture. It answers with a plain bool and leaves no exception
// pending, so it can be called in a loop.
struct StandIns : JvmTest {
    // Whether the class has the method; any lookup failure is cleared, as a bridge does.
    bool has(const Method& m) {
        JNIEnv* e = env();
        jclass cls = e->FindClass(m.cls.c_str());
        // cls is null after a failed FindClass and must not be passed to a method lookup.
        if (e->ExceptionCheck()) {
            e->ExceptionClear();
            return false;
        }
        // A method of the other kind counts as missing: a static method is not found by
        // GetMethodID, nor an instance method by GetStaticMethodID.
        jmethodID id = m.isStatic ? e->GetStaticMethodID(cls, m.name.c_str(), m.signature.c_str())
                                  : e->GetMethodID(cls, m.name.c_str(), m.signature.c_str());
        const bool found = !e->ExceptionCheck() && id;
        // Does nothing when no exception is pending, so it needs no condition.
        e->ExceptionClear();
        e->DeleteLocalRef(cls);
        return found;
    }
};

}  // namespace

TEST_F(StandIns, OfferEveryMethodTheBridgesLookUpWithItsExactSignature) {
    // The loop runs on after a failure, so one run names all the missing methods. Methods the
    // classes have beyond this table go unnoticed.
    for (const Method& m : allMethods()) EXPECT_TRUE(has(m)) << m.cls << "." << m.name << " " << m.signature;
}

TEST_F(StandIns, EachVariantLacksExactlyItsOneMethod) {
    // A missing class would make has() return false for every method. The kept method shows that
    // the class is there and that it is really the method that is absent.
    struct Case {
        Method missing;
        Method kept;
    };
    // InterstitialShowVoid keeps show() but with no result, so a lookup by the wrong result type
    // fails. PermissionNoRequest is checked by its constructor, which JNI names <init>.
    const Case cases[] = {
        {{"standin/variants/BannerNoSetVisible", "setVisible", "(Z)V"},
         {"standin/variants/BannerNoSetVisible", "getAdViewHeight", "()I"}},
        {{"standin/variants/InterstitialShowVoid", "show", "()Z"},
         {"standin/variants/InterstitialShowVoid", "show", "()V"}},
        {{"standin/variants/SystemFunctionNoIsRate", "isRate", "()Z"},
         {"standin/variants/SystemFunctionNoIsRate", "getSdCardPath", kGetS}},
        {{"standin/variants/PermissionNoRequest", "requestRuntimePermissions", "(IJ)V"},
         {"standin/variants/PermissionNoRequest", "<init>", "()V"}},
        {{"standin/variants/MoreGamesNoShow", "show", "(ILjava/util/HashMap;)V"},
         {"standin/variants/MoreGamesNoShow", "getSmallButtonImagePath", kGetS}},
        {{"standin/variants/LoopSoundNoPause", "pauseLoopSound", kS, true},
         {"standin/variants/LoopSoundNoPause", "stopLoopSound", kS, true}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(has(c.missing)) << c.missing.cls << "." << c.missing.name;
        EXPECT_TRUE(has(c.kept)) << c.kept.cls << "." << c.kept.name;
        // With no nativeInit a variant cannot register itself, so the bridge tests pass such an
        // object to init() directly.
        EXPECT_FALSE(has({c.missing.cls, "nativeInit", "()V"})) << c.missing.cls << " declares no natives";
    }
    // A class that does not exist gives false as well, through the early return in has().
    EXPECT_FALSE(
        has({"com/common/android/sound/NoSuchPlayer", "playLoopSound", "(Ljava/lang/String;Z)V", true}));
}
