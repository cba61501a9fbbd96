// The JVM harness itself: the stand-ins run in a real JVM under -Xcheck:jni,
// bind to the game's JNI library by its exported names, record what the
// native side calls, and answer, throw and fire events as a test says.

#include <android/log.h>
#include <gtest/gtest.h>

#include <thread>

#include "JniTestReset.h"
#include "JvmTest.h"
#include "NativeEntry.h"
#include "engine/jni/AndroidLogRecords.h"
#include "engine/jni/JavaVMAccess.h"

using javaside::Calls;
using javaside::JvmHost;
using javaside::JvmTest;
using javaside::ThreadMode;

namespace {

// True (and the exception cleared) when the last JNI call threw, as a bridge checks.
bool threw(JNIEnv* env) {
    // Few JNI functions may be called while an exception is pending, so it is cleared here before
    // the caller goes on.
    const bool pending = env->ExceptionCheck();
    if (pending) env->ExceptionClear();
    return pending;
}

// What a bridge does: look a method up on an object's class and call it; "threw" when Java threw.
std::string callBoolean(JNIEnv* env, jobject object, const char* name) {
    // The method ID stays valid after the class reference is deleted, because the object itself
    // keeps its class loaded.
    jclass cls = env->GetObjectClass(object);
    jmethodID id = env->GetMethodID(cls, name, "()Z");
    env->DeleteLocalRef(cls);
    // A failed lookup leaves a NoSuchMethodError pending, so this check covers a missing method as
    // well.
    if (threw(env)) return "no method";
    const jboolean result = env->CallBooleanMethod(object, id);
    // The value returned by a call that threw means nothing, so the exception is checked before
    // the result is read.
    if (threw(env)) return "threw";
    return result ? "true" : "false";
}

// Resets the native application before each test and installs a factory that only counts, so
// "created" tells how often the native side really built the application.
struct Harness : JvmTest {
    void SetUp() override {
        JvmTest::SetUp();
        engine::platform::resetApplicationForTests();
        engine::platform::setApplicationFactory([this] { ++created; });
    }
    int created = 0;
};

}  // namespace

TEST_F(Harness, AStandInCallsANativeThatCallsBackIntoJava) {
    ASSERT_TRUE(java().launchApp()) << java().lastError();
    // The native call runs between these two entries: start() enters native code, which calls back
    // onStarted() with true for a first launch. Reading the calls also empties the record, so
    // every later read shows only what is new.
    EXPECT_EQ(java().calls(), (Calls{"AppHost.start()@main", "AppHost.onStarted(true)@main"}));
    EXPECT_EQ(engine::platform::androidLogTexts("main", ANDROID_LOG_DEBUG),
              std::vector<std::string>{"nativeAppInit"});
    EXPECT_EQ(created, 1);
    // Java loaded the very library this test links: JNI_OnLoad set the VM the engine reads.
    EXPECT_EQ(engine::platform::javaVM(), JvmHost::vm());

    // A second launch still reaches native code and is answered, but with false, and the factory
    // is not run again.
    ASSERT_TRUE(java().launchApp());
    EXPECT_EQ(java().calls(), (Calls{"AppHost.start()@main", "AppHost.onStarted(false)@main"}));
    EXPECT_EQ(created, 1);
}

TEST_F(Harness, EventsFireOnTheCallingThreadOrOnNewJavaThreads) {
    ASSERT_TRUE(java().fire("AppHost", "start", {}, ThreadMode::JavaThread)) << java().lastError();
    // Kept in a variable because a second read would find the record already emptied.
    const Calls calls = java().calls();
    ASSERT_EQ(calls.size(), 2u);
    // Only the prefix is compared, since the number after it varies between runs.
    EXPECT_TRUE(calls[0].starts_with("AppHost.start()@JavaThread-")) << calls[0];

    // These calls return without waiting for their threads, so joinAll() must come before the
    // record is read. Each start leaves two entries, start() and onStarted(), which makes 3 x 2 =
    // 6.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(java().fire("AppHost", "start", {}, ThreadMode::JavaThreadAsync));
    ASSERT_TRUE(java().joinAll());
    EXPECT_EQ(java().calls().size(), 6u);
    // Four starts on four threads still create one application.
    EXPECT_EQ(created, 1);
}

TEST_F(Harness, FiringAtAStandInThatIsNotRegisteredFailsWithItsReason) {
    EXPECT_FALSE(java().fire("InterstitialAdsJni", "nativeOnInterstitialExpanded"));
    EXPECT_NE(java().lastError().find("InterstitialAdsJni is not registered"), std::string::npos)
        << java().lastError();
    EXPECT_FALSE(java().fire("NoSuchClass", "x"));
}

TEST_F(Harness, StandInsAnswerAsToldAndRecordTheCall) {
    // Objects are made here by their full Java name, while answers, exceptions and recorded calls
    // use the short class name.
    jobject ad = java().newObject("com.common.android.ads.jni.InterstitialAdsJni");
    ASSERT_NE(ad, nullptr) << java().lastError();
    EXPECT_EQ(callBoolean(env(), ad, "show"), "false");
    java().answer("InterstitialAdsJni.show", true);
    EXPECT_EQ(callBoolean(env(), ad, "show"), "true");
    EXPECT_EQ(java().calls(), (Calls{"InterstitialAdsJni.show()@main", "InterstitialAdsJni.show()@main"}));

    java().throwFrom("InterstitialAdsJni.isPreloaded");
    EXPECT_EQ(callBoolean(env(), ad, "isPreloaded"), "threw");
    // The call is recorded even though it threw, and the two earlier show() entries are gone
    // because the previous read took them.
    EXPECT_EQ(java().calls(), Calls{"InterstitialAdsJni.isPreloaded()@main"});
    env()->DeleteLocalRef(ad);
}

TEST_F(Harness, AHookFiresAnEventInsideTheCallBeforeItReturns) {
    java().hookFire("InterstitialAdsJni.show", "AppHost", "start");
    java().answer("InterstitialAdsJni.show", true);
    jobject ad = java().newObject("com.common.android.ads.jni.InterstitialAdsJni");
    EXPECT_EQ(callBoolean(env(), ad, "show"), "true");
    // The order shows the nesting: show() is recorded on entry, then the hook runs start() with
    // its native callback to the end, and only then does show() return its prepared answer.
    EXPECT_EQ(java().calls(), (Calls{"InterstitialAdsJni.show()@main", "AppHost.start()@main",
                                     "AppHost.onStarted(true)@main"}));
    env()->DeleteLocalRef(ad);
}

TEST_F(Harness, RecordsNameTheThreadThatCalled) {
    // A thread the bridges attach carries the name "NativeThread"; one attached without a name is "Thread-N".
    auto callFrom = [](const char* name) {
        JNIEnv* env = nullptr;
        // The name reaches the VM only through this structure. Passing null in its place lets the
        // VM choose one.
        JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>(name), nullptr};
        // The assertion leaves only this lambda, not the test, so the size check further down is
        // what catches a thread that failed to attach.
        ASSERT_EQ(JvmHost::vm()->AttachCurrentThread(reinterpret_cast<void**>(&env), name ? &args : nullptr),
                  JNI_OK);
        jclass player = env->FindClass("com/common/android/sound/LoopSoundPlayer");
        jmethodID play = env->GetStaticMethodID(player, "playLoopSound", "(Ljava/lang/String;Z)V");
        jstring path = env->NewStringUTF("juice/sound/fry.mp3");
        env->CallStaticVoidMethod(player, play, path, JNI_TRUE);
        EXPECT_FALSE(env->ExceptionCheck());
        env->DeleteLocalRef(path);
        env->DeleteLocalRef(player);
        // A thread attached by hand has to detach before it ends; nothing else does it here.
        JvmHost::vm()->DetachCurrentThread();
    };
    // Each thread is joined before the next one starts, so the named thread's entry is sure to
    // come first.
    std::thread([&] { callFrom("NativeThread"); }).join();
    std::thread([&] { callFrom(nullptr); }).join();
    const Calls calls = java().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "LoopSoundPlayer.playLoopSound(juice/sound/fry.mp3,true)@NativeThread");
    EXPECT_TRUE(calls[1].starts_with("LoopSoundPlayer.playLoopSound(juice/sound/fry.mp3,true)@Thread-"))
        << calls[1];
}

TEST_F(Harness, RecordsWriteMapsInKeyOrderAndNumbersInDecimal) {
    JNIEnv* e = env();
    jclass mapClass = e->FindClass("java/util/HashMap");
    ASSERT_FALSE(threw(e));
    jobject map = e->NewObject(mapClass, e->GetMethodID(mapClass, "<init>", "()V"));
    ASSERT_FALSE(threw(e));
    jmethodID put =
        e->GetMethodID(mapClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    ASSERT_FALSE(threw(e));
    // Inserted as b, then a, while the expected text lists a first. A HashMap promises no order,
    // so the record has to sort the keys to be comparable.
    for (const char* kv : {"b", "a"}) {
        jstring k = e->NewStringUTF(kv);
        ASSERT_FALSE(threw(e));
        // put() returns the previous value of the key as a new local reference, which has to be
        // released like the others.
        e->DeleteLocalRef(e->CallObjectMethod(map, put, k, k));
        ASSERT_FALSE(threw(e));
        e->DeleteLocalRef(k);
    }
    jobject analytics = java().newObject("com.common.android.analyticscenter.AnalyticsCenterJni");
    jclass cls = e->GetObjectClass(analytics);
    jstring name = e->NewStringUTF("eat");
    ASSERT_FALSE(threw(e));
    // The two sendEvent() overloads differ only in their signature, so the string here decides
    // which one is called.
    jmethodID withMap = e->GetMethodID(cls, "sendEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V");
    ASSERT_FALSE(threw(e));
    e->CallVoidMethod(analytics, withMap, name, map);
    ASSERT_FALSE(threw(e));
    jmethodID withLong =
        e->GetMethodID(cls, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V");
    ASSERT_FALSE(threw(e));
    // The cast matters because the arguments are variadic: the method reads a 64-bit long, and a
    // plain int would not be widened. The value 0x800000 must appear as 8388608, and the null
    // string as "null".
    e->CallVoidMethod(analytics, withLong, name, nullptr, name, static_cast<jlong>(0x800000));
    ASSERT_FALSE(threw(e));
    // A braced list in a range loop needs one element type, hence the casts to jobject.
    for (jobject ref : {static_cast<jobject>(mapClass), map, analytics, static_cast<jobject>(cls),
                        static_cast<jobject>(name)})
        e->DeleteLocalRef(ref);
    EXPECT_EQ(java().calls(), (Calls{"AnalyticsCenterJni.sendEvent(eat,{a=a,b=b})@main",
                                     "AnalyticsCenterJni.sendEvent(eat,null,eat,8388608)@main"}));
}

TEST_F(Harness, AJniCallWithoutCheckingForAnExceptionIsReportedAsAWarning) {
    jobject ad = java().newObject("com.common.android.ads.jni.InterstitialAdsJni");
    jclass cls = env()->GetObjectClass(ad);
    jmethodID id = env()->GetMethodID(cls, "isAutoShow", "()Z");
    ASSERT_FALSE(threw(env()));
    // The result and any exception are deliberately left unchecked, so that the next JNI call
    // draws the warning.
    env()->CallBooleanMethod(ad, id);
    jstring unchecked = env()->NewStringUTF("x");  // made without asking whether the call threw
    // Nothing was thrown. The warning is about the missing check, not about an exception.
    EXPECT_FALSE(threw(env()));
    for (jobject ref : {static_cast<jobject>(unchecked), static_cast<jobject>(cls), ad})
        env()->DeleteLocalRef(ref);
    const std::vector<std::string> warnings = JvmHost::jniWarnings();
    ASSERT_EQ(warnings.size(), 1u) << JvmHost::output();
    EXPECT_NE(warnings[0].find("without checking exceptions"), std::string::npos) << warnings[0];
    JvmHost::clearOutput();  // the fixture would otherwise fail this test
}

TEST_F(Harness, ThousandsOfHelperCallsLeaveNoLocalReferenceBehind) {
    jobject ad = java().newObject("com.common.android.ads.jni.BannerAdsJni");
    // Nothing here counts references directly. Under -Xcheck:jni the VM warns when local
    // references outgrow their capacity, and the fixture fails a test that leaves warnings behind.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(java().answer("BannerAdsJni.getAdViewWidth", i));
        ASSERT_EQ(callBoolean(env(), ad, "isAutoShow"), "false");
        // Stays at one on every pass because each read empties the record.
        ASSERT_EQ(java().calls().size(), 1u);
    }
    env()->DeleteLocalRef(ad);
}

TEST_F(Harness, FiredArgumentsArriveAsJavaValues) {
    ASSERT_TRUE(java().fire("LoopSoundPlayer", "playLoopSound",
                            {"juice/sound/fr\xC3\xBC \xF0\x9F\x98\x80.mp3", true}))
        << java().lastError();
    // A null argument arrives as a Java null and is recorded as "null", not as an empty string.
    ASSERT_TRUE(java().fire("LoopSoundPlayer", "stopLoopSound", {nullptr}));
    ASSERT_TRUE(java().fire("AppHost", "onStarted", {false}));
    EXPECT_EQ(java().calls(),
              (Calls{"LoopSoundPlayer.playLoopSound(juice/sound/fr\xC3\xBC \xF0\x9F\x98\x80.mp3,true)@main",
                     "LoopSoundPlayer.stopLoopSound(null)@main", "AppHost.onStarted(false)@main"}));
    // The method takes two arguments, so a call with one is refused and reported through the
    // result.
    EXPECT_FALSE(java().fire("LoopSoundPlayer", "playLoopSound", {"one argument short"}));
}

TEST_F(Harness, TheVmRunsOnASmallHeapCommittedWholeFromTheStart) {
    // A heap that grows lazily grows the process over a long game: the whole
    // heap is there from the start and no more can come.
    JNIEnv* env = JvmHost::env();
    ASSERT_NE(env, nullptr);
    jclass runtimeClass = env->FindClass("java/lang/Runtime");
    ASSERT_FALSE(threw(env));
    jobject runtime = env->CallStaticObjectMethod(
        runtimeClass, env->GetStaticMethodID(runtimeClass, "getRuntime", "()Ljava/lang/Runtime;"));
    ASSERT_FALSE(threw(env));
    auto bytes = [&](const char* method) {
        // All the methods asked for here take nothing and return a long, which is what "()J" says.
        const jlong n = env->CallLongMethod(runtime, env->GetMethodID(runtimeClass, method, "()J"));
        EXPECT_FALSE(threw(env)) << method;
        return n;
    };
    const jlong max = bytes("maxMemory"), committed = bytes("totalMemory");
    // 16 << 20 is 16,777,216 bytes, or 16 MiB.
    EXPECT_LE(max, jlong(16) << 20);
    // totalMemory() is what the heap has now and maxMemory() what it may reach; when they are
    // equal the heap cannot grow.
    EXPECT_EQ(committed, max);
    env->DeleteLocalRef(runtime);
    env->DeleteLocalRef(runtimeClass);
}
