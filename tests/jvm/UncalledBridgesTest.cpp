// The second system-function bridge, the more-games address bridge and the
// second JNI helper against the stand-in Java side.

#include <android/log.h>
#include <gtest/gtest.h>

#include "JvmTest.h"
#include "engine/jni/AndroidLogRecords.h"
#include "services/android/MoreGameManager.h"
#include "services/android/SystemFunctionManager.h"
#include "services/android/VN_JNI_Helper.h"

using javaside::Calls;
using javaside::JvmTest;
using javaside::ThreadMode;

namespace {
using Lines = std::vector<std::string>;
// The log keeps its lines after reading, so later expectations repeat earlier ones unless
// clearAndroidLog() comes between.
Lines jniErrors() {
    return engine::platform::androidLogTexts("from jni", ANDROID_LOG_ERROR);
}
// Logged on entry to init(), before any lookup, so it comes first even when init() fails. The
// leading 1111 is part of the text.
const char* kInitLine = "1111bool SystemFunctionManager::init(JNIEnv*, jobject)";
}  // namespace

TEST_F(JvmTest, SecondSystemFunctionBridgeCallsEveryMethodOnceRegistered) {
    SystemFunctionManager* sys = SystemFunctionManager::getInstance();
    // Not registered yet: one failure line per call, an empty string from the getter, and nothing
    // recorded in Java.
    sys->makeToast("hi");
    EXPECT_EQ(sys->getSdCardPath(), "");
    EXPECT_EQ(jniErrors(), (Lines{"SystemFunctionManager::makeToast() failed!",
                                  "SystemFunctionManager::getSdCardPath() failed!"}));
    EXPECT_EQ(java().calls(), Calls{});

    ASSERT_TRUE(java().registerClass("VNSystemFunction")) << java().lastError();
    // The first two lines are still those from before registration. Then come nativeInit, called
    // by Java, and the init() it leads to.
    EXPECT_EQ(jniErrors(), (Lines{"SystemFunctionManager::makeToast() failed!",
                                  "SystemFunctionManager::getSdCardPath() failed!",
                                  "Java_com_common_android_jni_VNSystemFunction_nativeInit", kInitLine}));
    java().answer("VNSystemFunction.getSdCardPath", "/sd/caf\xC3\xA9");
    java().answer("VNSystemFunction.checkNetworkAvailable", true);
    java().answer("VNSystemFunction.getScreenRotation", 3);
    java().answer("VNSystemFunction.densityScale", 2.0f);
    // Some methods have another name in Java: sendEmail calls sendMailByIntent, and doPromoflash
    // calls promoflash.
    sys->sendEmail("s", "b");
    sys->popAlertDialog("alert");
    sys->makeToast("toast");
    sys->showMoreGame();
    sys->go2MarketDetail("com.x");
    sys->rating();
    sys->contactUs();
    sys->sendEmailAndAssetPic("s", "b", "a.png");
    sys->sendEmailAndFilePic("s", "b", "/f.png");
    EXPECT_EQ(sys->getSdCardPath(), "/sd/caf\xC3\xA9");
    EXPECT_TRUE(sys->checkNetworkAvailable());
    EXPECT_FALSE(sys->isTabletAvailable());
    EXPECT_FLOAT_EQ(sys->densityScale(), 2.0f);
    // Calls the same Java method as rating(), which is why VNSystemFunction.rating() is recorded
    // twice.
    sys->rateUs();
    sys->doPromoflash();
    sys->endSession();
    sys->refreshDCIM("/sd/p.jpg");
    EXPECT_EQ(sys->getScreenRotation(), 3);
    // Compares order as well as arguments: the 18 calls above give 18 entries. Setting answers
    // adds none.
    EXPECT_EQ(
        java().calls(),
        (Calls{"VNSystemFunction.sendMailByIntent(s,b)@main", "VNSystemFunction.popAlertDialog(alert)@main",
               "VNSystemFunction.makeToast(toast)@main", "VNSystemFunction.showMoreGame()@main",
               "VNSystemFunction.go2MarketDetail(com.x)@main", "VNSystemFunction.rating()@main",
               "VNSystemFunction.contactUs()@main", "VNSystemFunction.sendEmailAndAssetPic(s,b,a.png)@main",
               "VNSystemFunction.sendEmailAndFilePic(s,b,/f.png)@main",
               "VNSystemFunction.getSdCardPath()@main", "VNSystemFunction.checkNetworkAvailable()@main",
               "VNSystemFunction.isTabletAvailable()@main", "VNSystemFunction.densityScale()@main",
               "VNSystemFunction.rating()@main", "VNSystemFunction.promoflash()@main",
               "VNSystemFunction.endSession()@main", "VNSystemFunction.refreshDCIM(/sd/p.jpg)@main",
               "VNSystemFunction.getScreenRotation()@main"}));

    // nativeDestroy from a Java thread takes effect on the main thread.
    ASSERT_TRUE(java().fire("VNSystemFunction", "nativeDestroy", {}, ThreadMode::JavaThread))
        << java().lastError();
    // Still registered, because the destroy is only queued until runPending().
    EXPECT_TRUE(sys->isRegistered());
    mainThread().runPending();
    engine::platform::clearAndroidLog();
    sys->rating();
    EXPECT_EQ(jniErrors(), Lines{"SystemFunctionManager::rating() failed!"});
    EXPECT_EQ(java().calls(), Calls{});
}

TEST_F(JvmTest, SecondSystemFunctionBridgeLackingAMethodStaysUnregistered) {
    jobject variant = java().newObject("VNSystemFunctionNoPromoflash");
    ASSERT_NE(variant, nullptr) << java().lastError();
    // The opposite of SystemFunctionJNI, which keeps the methods found before a failed lookup:
    // here one missing method leaves the whole bridge unregistered.
    EXPECT_FALSE(SystemFunctionManager::getInstance()->init(env(), variant));
    EXPECT_EQ(jniErrors(), (Lines{kInitLine, "get MethodPromoflash id Failed!"}));
    EXPECT_FALSE(SystemFunctionManager::getInstance()->isRegistered());

    // A null object: the class line, and no JNI call on null.
    engine::platform::clearAndroidLog();
    EXPECT_FALSE(SystemFunctionManager::getInstance()->init(env(), nullptr));
    EXPECT_EQ(jniErrors(), (Lines{kInitLine, "get VNSystemFunction class Failed!"}));
}

TEST_F(JvmTest, MoreGameAddressBridgeAnswersWhileRegistered) {
    MoreGameManager* manager = MoreGameManager::getInstance();
    // An empty address is the answer in each failing case of this test; the log line tells the
    // cases apart.
    EXPECT_EQ(manager->getMoreGameUrl(), "");
    EXPECT_EQ(jniErrors(), Lines{"MoreGameManager::getMoreGameUrl() failed!"});

    ASSERT_TRUE(java().registerClass("MoreGameUrl")) << java().lastError();
    // Only the last line is compared, as the failure from above is still in the log. This success
    // message is logged with error priority too.
    EXPECT_EQ(jniErrors().back(), "get MoreGameManager class Succeed!");
    EXPECT_EQ(manager->getMoreGameUrl(), "");  // Java answers null
    java().answer("MoreGameUrl.getMoreGame", "https://games.example/more");
    EXPECT_EQ(manager->getMoreGameUrl(), "https://games.example/more");
    // The throw wins over the address set just before, which stays set.
    java().throwFrom("MoreGameUrl.getMoreGame");
    EXPECT_EQ(manager->getMoreGameUrl(), "");
    // The bridge clears the Java exception and logs it, so the caller sees just an empty address.
    EXPECT_EQ(jniErrors().back(), "getMoreGame threw a Java exception");
    // The null, the address and the throw make three calls. The query before registration never
    // reached Java.
    EXPECT_EQ(java().calls().size(), 3u);

    ASSERT_TRUE(java().unregisterClass("MoreGameUrl")) << java().lastError();  // destroy()
    // Lets the main thread handle anything still queued before the bridge is asked again.
    mainThread().runPending();
    EXPECT_EQ(manager->getMoreGameUrl(), "");
    EXPECT_EQ(jniErrors().back(), "MoreGameManager::getMoreGameUrl() failed!");
    EXPECT_EQ(java().calls(), Calls{});
}

TEST_F(JvmTest, MoreGameAddressBridgeRefusesAClassWithoutGetMoreGame) {
    // A plain Object has a class but no getMoreGame, so the class step passes and the method
    // lookup fails. The null object below fails at the class step, which gives the other log line.
    jobject other = java().newObject("java/lang/Object");
    ASSERT_NE(other, nullptr) << java().lastError();
    EXPECT_FALSE(MoreGameManager::getInstance()->init(env(), other));
    EXPECT_FALSE(MoreGameManager::getInstance()->init(env(), nullptr));
    EXPECT_EQ(jniErrors(), (Lines{"get getMoreGameUrl id Failed!", "get MoreGameManager class Failed!"}));
    // Neither failed init() leaves the bridge registered.
    EXPECT_EQ(MoreGameManager::getInstance()->getMoreGameUrl(), "");
}

TEST_F(JvmTest, SecondJniHelperReachesTheLoadedVmAndStoresItsOwn) {
    // The helper's own VM pointer starts empty, so the environment on the next line must come from
    // the VM stored when the library was loaded.
    EXPECT_EQ(VN_JNI_Helper::vnJavaVM.load(), nullptr);
    EXPECT_EQ(VN_JNI_Helper::getJNIEnv(), env());  // the VM set at load
    // Stores the VM that belongs to this environment in vnJavaVM. The call on the next lines must
    // still give this thread's environment.
    EXPECT_TRUE(VN_JNI_Helper::getInstance()->init(env()));
    EXPECT_NE(VN_JNI_Helper::vnJavaVM.load(), nullptr);
    EXPECT_EQ(VN_JNI_Helper::getJNIEnv(), env());
    // With no environment there is no way to reach a VM, so init() logs and returns false. It is
    // the one error line of the whole test.
    EXPECT_FALSE(VN_JNI_Helper::getInstance()->init(nullptr));
    EXPECT_EQ(jniErrors(), Lines{"get JavaVM Failed!"});
    // Empties the static pointer, which would otherwise outlive this test and break the null check
    // at its start if the test ran again in the same process.
    VN_JNI_Helper::finalize();
    EXPECT_EQ(VN_JNI_Helper::vnJavaVM.load(), nullptr);
}

TEST_F(JvmTest, EveryStandInRegistersWithItsBridge) {
    ASSERT_TRUE(java().registerAll()) << java().lastError();
    EXPECT_TRUE(SystemFunctionManager::getInstance()->isRegistered());
    // The last error line is the MoreGameUrl bridge's success message, so no bridge logged an
    // error after it.
    EXPECT_EQ(jniErrors().back(), "get MoreGameManager class Succeed!");
}
