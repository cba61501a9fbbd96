// The service bridges against the stand-in Java side: system functions and
// the storage root, the permission request and its answer, analytics, the
// promotional pop-up and the more-games page.

#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "JvmTest.h"
#include "engine/jni/AndroidLogRecords.h"
#include "services/android/AnalyticsJNI.h"
#include "services/android/MoreGamesJNI.h"
#include "services/android/PromoflashJNI.h"
#include "services/android/RuntimePermissionJNI.h"
#include "services/android/RuntimePermissionManager.h"
#include "services/android/SystemFunctionJNI.h"

using javaside::Calls;
using javaside::JvmTest;
using javaside::ThreadMode;

namespace {

using Lines = std::vector<std::string>;
Lines jniErrors() {
    return engine::platform::androidLogTexts("from jni", 6);
}

/// The lines that are not trace lines naming a source file.
Lines withoutTraces(const Lines& lines) {
    // A trace line has a source file name followed by a space, as in "SystemFunctionJNI.cpp
    // refreshDCIM", so ".cpp " with its space picks it out. The other lines keep their order.
    Lines out;
    for (const auto& l : lines)
        if (l.find(".cpp ") == std::string::npos) out.push_back(l);
    return out;
}

// The exported name that JNI derives from the package, class and method. The native function logs
// it alone and as the start of its longer lines.
const char* kNotify = "Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted";

}  // namespace

TEST_F(JvmTest, SystemFunctionGivesTheStorageRootAndAnnouncesFilesUntilItIsDestroyed) {
    // Before registration the bridge has no Java object: the getter falls back to an empty string,
    // and both calls log a failure and return.
    SystemFunctionJNI* sys = SystemFunctionJNI::getInstance();
    EXPECT_EQ(sys->getSdCardPath(), "");
    sys->refreshDCIM("/x.jpg");
    EXPECT_EQ(jniErrors(), (Lines{"SystemFunctionJNI::getSdCardPath() failed!",
                                  "SystemFunctionJNI::refreshDCIM() failed!"}));

    ASSERT_TRUE(java().registerClass("SystemFunction")) << java().lastError();
    // The two escaped bytes are one UTF-8 letter, so a path outside ASCII is checked on its way
    // from Java to C++.
    java().answer("SystemFunction.getSdCardPath", "/storage/caf\xC3\xA9");
    EXPECT_EQ(sys->getSdCardPath(), "/storage/caf\xC3\xA9");
    engine::platform::clearAndroidLog();
    // Spaces and colons in the file name must reach Java unchanged.
    sys->refreshDCIM("/storage/pancake/2024-01-05 13:07:09.jpg");
    const Lines lines = jniErrors();
    // Asserted, not just expected, because the next line indexes lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Classes/services/android/SystemFunctionJNI.cpp refreshDCIM") << "the source path";
    // Just the two calls made after registration are here: neither the refused calls at the top
    // nor registerClass() adds an entry. The part after "@" is the calling thread.
    EXPECT_EQ(java().calls(),
              (Calls{"SystemFunction.getSdCardPath()@main",
                     "SystemFunction.refreshDCIM(/storage/pancake/2024-01-05 13:07:09.jpg)@main"}));

    java().answer("SystemFunction.getSdCardPath", nullptr);
    EXPECT_EQ(sys->getSdCardPath(), "");
    // This destroy works at once, with no runPending(), unlike one fired from a Java thread.
    ASSERT_TRUE(java().unregisterClass("SystemFunction")) << java().lastError();  // nativeDestroy
    engine::platform::clearAndroidLog();
    EXPECT_EQ(sys->getSdCardPath(), "");
    // Back to the state before registration: same empty result, same line.
    EXPECT_EQ(jniErrors(), Lines{"SystemFunctionJNI::getSdCardPath() failed!"});
    java().calls();
}

TEST_F(JvmTest, SystemFunctionLackingItsLastMethodKeepsTheOthers) {
    jobject partial = java().newObject("SystemFunctionNoIsRate");
    ASSERT_NE(partial, nullptr) << java().lastError();
    // init() reports failure for the missing isRate, yet it keeps the object and the method ids it
    // found before that. A false result therefore does not mean that the bridge is unusable.
    EXPECT_FALSE(SystemFunctionJNI::getInstance()->init(env(), partial));
    EXPECT_EQ(jniErrors(), Lines{"get MethodHasRated id Failed!"});
    // The key is the variant's own class name; an answer set for "SystemFunction" would be a
    // different key.
    java().answer("SystemFunctionNoIsRate.getSdCardPath", "/sd");
    EXPECT_EQ(SystemFunctionJNI::getInstance()->getSdCardPath(), "/sd");
    // With no id for isRate the bridge answers false by itself, which is why the record below
    // holds just the path query.
    EXPECT_FALSE(SystemFunctionJNI::getInstance()->isRate());
    EXPECT_EQ(java().calls(), Calls{"SystemFunctionNoIsRate.getSdCardPath()@main"});
}

TEST_F(JvmTest, PermissionRequestCarriesTheExactMaskAndAnswersReachTheCallbackOnTheMainThread) {
    RuntimePermissionManager* permissions = RuntimePermissionManager::getInstance();
    // With no Java object the request is dropped after a log line. It is not kept for a later
    // registration: the record below holds a single request, the one made after registering.
    permissions->requestRuntimePermissions(1, 0x800000);
    EXPECT_EQ(jniErrors(), Lines{"RuntimePermissionJNI::requestRuntimePermissions() failed!"});
    EXPECT_EQ(java().calls(), Calls{});

    ASSERT_TRUE(java().registerClass("PermissionJNI")) << java().lastError();
    engine::platform::clearAndroidLog();
    permissions->requestRuntimePermissions(1, 0x800000);
    // 0x800000 is 8388608 in decimal. The mask travels as a Java long, as the (IJ)V signature of
    // the method says, and must arrive without losing or gaining a bit.
    EXPECT_EQ(java().calls(), Calls{"PermissionJNI.requestRuntimePermissions(1,8388608)@main"});

    // No callback yet: only the two trace lines.
    ASSERT_TRUE(java().fire("PermissionJNI", "nativeNotifyGranted", {1, true}));
    // Without a callback the ",notify to callback" line is absent. A Java true is written as
    // granted:1.
    EXPECT_EQ(withoutTraces(jniErrors()),
              (Lines{kNotify, std::string(kNotify) + " requestCode:1,granted:1"}));
    engine::platform::clearAndroidLog();

    std::vector<std::pair<int, bool>> answers;
    // Its value is unused: the address identifies who set the callback, and the same address is
    // needed to clear it.
    int owner = 0;
    // The lambda refers to locals of this test, so it must not be called after they are gone.
    permissions->setResultCallback(&owner,
                                   [&](int code, bool granted) { answers.emplace_back(code, granted); });
    // On a Java thread the native function logs and queues the answer; the callback waits until
    // the main thread runs its pending work.
    ASSERT_TRUE(java().fire("PermissionJNI", "nativeNotifyGranted", {1, false}, ThreadMode::JavaThread));
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(jniErrors().size(), 2u);  // written at once
    mainThread().runPending();
    EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{1, false}}));
    // The third line appears only when the callback is really being called, here during
    // runPending().
    EXPECT_EQ(jniErrors().back(), std::string(kNotify) + ",notify to callback");
    // With no thread mode given, the answer is handled before fire() returns, so the count is
    // already two without runPending().
    ASSERT_TRUE(java().fire("PermissionJNI", "nativeNotifyGranted", {1, true}));
    EXPECT_EQ(answers.size(), 2u);

    // An owner that went away before the answer was handled is not called.
    ASSERT_TRUE(java().fire("PermissionJNI", "nativeNotifyGranted", {1, true}, ThreadMode::JavaThread));
    // The order matters: the answer is already queued when the owner leaves. The count stays at
    // two because the callback is looked up when the answer is handled, not when it arrives.
    permissions->clearResultCallback(&owner);
    mainThread().runPending();
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(JvmTest, PermissionClassWithoutItsMethodCachesNothing) {
    jobject variant = java().newObject("PermissionNoRequest");
    ASSERT_NE(variant, nullptr) << java().lastError();
    // Unlike the system-function bridge, which keeps what it found, this one is left as if never
    // registered when its method is missing.
    EXPECT_FALSE(RuntimePermissionJNI::getInstance()->init(env(), variant));
    EXPECT_EQ(jniErrors(), (Lines{"bool RuntimePermissionJNI::init(JNIEnv*, jobject)",
                                  "get MethodRequestPermissons id Failed!"}));
    // The request is refused with the same line as before any registration, so nothing was kept
    // from the failed init().
    RuntimePermissionManager::getInstance()->requestRuntimePermissions(1, 0x800000);
    EXPECT_EQ(jniErrors().back(), "RuntimePermissionJNI::requestRuntimePermissions() failed!");
}

TEST_F(JvmTest, AnalyticsEndsTheSessionOnlyOnceRegistered) {
    // Not registered yet, so the call does nothing.
    AnalyticsJNI::getInstance()->endSession();
    EXPECT_EQ(java().calls(), Calls{});
    ASSERT_TRUE(java().registerClass("AnalyticsCenterJni")) << java().lastError();
    AnalyticsJNI::getInstance()->endSession();
    EXPECT_EQ(java().calls(), Calls{"AnalyticsCenterJni.endSession()@main"});
    // The log was not cleared in this test, so this covers the early call too: unlike the other
    // bridges here, this one stays silent when it is not registered.
    EXPECT_TRUE(jniErrors().empty());
}

TEST_F(JvmTest, ADestroyFromAJavaThreadTakesEffectOnTheMainThread) {
    ASSERT_TRUE(java().registerClass("Promoflash")) << java().lastError();
    // The destroy is queued for the main thread, so the bridge keeps its Java object for now.
    ASSERT_TRUE(java().fire("Promoflash", "nativeDestroy", {}, ThreadMode::JavaThread)) << java().lastError();
    // Still reaches Java, because the queued destroy has not run. This is the one call recorded
    // below.
    PromoflashJNI::getInstance()->doPromoflash();
    mainThread().runPending();
    // The destroy has now been handled, so this call is refused and gives the one log line below.
    PromoflashJNI::getInstance()->doPromoflash();
    EXPECT_EQ(java().calls(), Calls{"Promoflash.doPromoflash_always()@main"});
    EXPECT_EQ(jniErrors(), Lines{"PromoflashJNI::doPromoflash() failed!"});
}

TEST_F(JvmTest, PromotionalPopUpShowsWhileRegistered) {
    PromoflashJNI::getInstance()->doPromoflash();
    ASSERT_TRUE(java().registerClass("Promoflash")) << java().lastError();
    PromoflashJNI::getInstance()->doPromoflash();
    ASSERT_TRUE(java().unregisterClass("Promoflash")) << java().lastError();  // nativeDestroy
    PromoflashJNI::getInstance()->doPromoflash();
    // Three attempts, before, during and after registration, make one Java call and two failure
    // lines.
    EXPECT_EQ(java().calls(), Calls{"Promoflash.doPromoflash_always()@main"});
    EXPECT_EQ(jniErrors(),
              (Lines{"PromoflashJNI::doPromoflash() failed!", "PromoflashJNI::doPromoflash() failed!"}));
}

TEST_F(JvmTest, MoreGamesPageOpensWithItsTypeAndAMapOfTheParameters) {
    MoreGamesJNI* more = MoreGamesJNI::getInstance();
    // Refused because nothing is registered; null is a valid parameter map, as the same call after
    // registration shows.
    more->show(1, nullptr);
    EXPECT_EQ(jniErrors(), Lines{"MoreGamesJNI::show() failed!"});
    ASSERT_TRUE(java().registerClass("MoreGamesJni")) << java().lastError();
    more->show(1, nullptr);
    // Given as b then a, but std::map keeps its keys sorted, so the expected text has a first.
    const std::map<std::string, std::string> params = {{"b", "2"}, {"a", "1"}};
    more->show(2, &params);
    // Null parameters arrive as an empty map, written {}, and not as a Java null.
    EXPECT_EQ(java().calls(), (Calls{"MoreGamesJni.show(1,{})@main", "MoreGamesJni.show(2,{a=1,b=2})@main"}));

    engine::platform::clearAndroidLog();
    // Java reports here that the icons are downloaded. Its log line is what the test can see of
    // the event.
    ASSERT_TRUE(java().fire("MoreGamesJni", "nativeMoreGamesIconDownloaded"));
    EXPECT_EQ(jniErrors(), Lines{"----------->MoreGamesJNI::onDownloadImagesFinished()"});
}

TEST_F(JvmTest, MoreGamesClassWithoutShowLogsItsLine) {
    jobject variant = java().newObject("MoreGamesNoShow");
    ASSERT_NE(variant, nullptr) << java().lastError();
    EXPECT_FALSE(MoreGamesJNI::getInstance()->init(env(), variant));
    EXPECT_EQ(jniErrors(), Lines{"get Method show Failed!"});
    // show() is refused after the failed init() just as without any registration, and Java sees no
    // call.
    MoreGamesJNI::getInstance()->show(1, nullptr);
    EXPECT_EQ(jniErrors().back(), "MoreGamesJNI::show() failed!");
    EXPECT_EQ(java().calls(), Calls{});
}

TEST_F(JvmTest, ALongLivedNativeThreadCallingThousandsOfTimesLeavesNoLocalReferences) {
    ASSERT_TRUE(java().registerClass("SystemFunction")) << java().lastError();
    ASSERT_TRUE(java().registerClass("MoreGamesJni")) << java().lastError();
    java().answer("SystemFunction.getSdCardPath", "/sd");
    // Local references made on an attached native thread are not freed between calls, as they are
    // when a native method returns to Java. One left behind by a bridge call would pile up over
    // the 1000 rounds.
    std::thread([] {
        const std::map<std::string, std::string> params = {{"k", "v"}};
        for (int i = 0; i < 1000; ++i) {
            SystemFunctionJNI::getInstance()->getSdCardPath();
            SystemFunctionJNI::getInstance()->refreshDCIM("/sd/pancake/a.jpg");
            MoreGamesJNI::getInstance()->show(1, &params);
        }
    }).join();
    // Read after join(), so the thread has finished all its calls: 1000 rounds of three give 3000.
    const Calls calls = java().calls();
    ASSERT_EQ(calls.size(), 3000u);
    // The suffix shows that the calls ran on the new thread and were not passed to the main one.
    EXPECT_EQ(calls.back(), "MoreGamesJni.show(1,{k=v})@NativeThread");
}
