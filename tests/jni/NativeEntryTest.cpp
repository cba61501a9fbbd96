// The game's JNI library without a JVM: the native entry point, JNI_OnLoad,
// its exported names, and the state it shares with the executable that links it.

#include <android/log.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "FakeJavaVM.h"
#include "JniTestReset.h"
#include "NativeEntry.h"
#include "TestMainThread.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadHandoff.h"
#include "engine/jni/AndroidLogRecords.h"
#include "engine/jni/JavaVMAccess.h"
#include "engine/jni/ThreadDetach.h"

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

namespace {

struct NativeEntry : ::testing::Test {
    void SetUp() override {
        engine::platform::resetApplicationForTests();
        engine::platform::setApplicationFactory(nullptr);
        engine::platform::clearAndroidLog();
        engine::LogSink::instance().clear();
    }
};

}  // namespace

TEST_F(NativeEntry, WritesItsLineAndCreatesTheApplicationOnceWithoutAnEnvironment) {
    int created = 0;
    engine::platform::setApplicationFactory([&] { ++created; });
    nativeAppInit(nullptr);
    nativeAppInit(nullptr);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(engine::platform::applicationCreated());
    // Both calls log, from the library into the sink this executable reads.
    EXPECT_EQ(engine::platform::androidLogRecords(), (std::vector<engine::platform::AndroidLogRecord>{
                                                         {ANDROID_LOG_DEBUG, "main", "nativeAppInit"},
                                                         {ANDROID_LOG_DEBUG, "main", "nativeAppInit"}}));
}

TEST_F(NativeEntry, WithoutAFactoryNothingIsCreatedUntilOneIsSet) {
    nativeAppInit(nullptr);
    EXPECT_FALSE(engine::platform::applicationCreated());
    EXPECT_TRUE(engine::LogSink::instance().contains("no application factory"));
    int created = 0;
    engine::platform::setApplicationFactory([&] { ++created; });
    nativeAppInit(nullptr);
    EXPECT_EQ(created, 1);
}

TEST_F(NativeEntry, RacingEntryPointsCreateOneApplication) {
    std::atomic<int> created{0};
    engine::platform::setApplicationFactory([&] { ++created; });
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) threads.emplace_back([] { nativeAppInit(nullptr); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(created.load(), 1);
    EXPECT_EQ(engine::platform::androidLogTexts("main").size(), 8u);
}

TEST(JniOnLoad, StoresTheVmForTheEngineAndAsksForJni16EveryTime) {
    javaside::FakeJavaVM fake;
    EXPECT_EQ(JNI_OnLoad(fake.vm(), nullptr), JNI_VERSION_1_6);
    EXPECT_EQ(engine::platform::javaVM(), fake.vm());
    EXPECT_EQ(JNI_OnLoad(fake.vm(), nullptr), JNI_VERSION_1_6);
    EXPECT_EQ(engine::platform::javaVM(), fake.vm());
    EXPECT_EQ(fake.getEnvCalls + fake.attachCalls, 0);
    engine::platform::setJavaVM(nullptr);
}

// Every name Java or the platform looks up by symbol belongs in this list.
TEST(JniExports, JavaAndThePlatformFindTheLibrarysNames) {
    void* lib = dlopen(KG_GAME_JNI_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(lib, nullptr) << "the test links the library, so it is loaded already";
    for (const char* name :
         {"JNI_OnLoad", "nativeAppInit", "Java_standin_support_AppHost_nativeStart",
          "resetJniBridgesForTests", "__android_log_print", "__android_log_vprint", "__android_log_write",
          "Java_com_common_android_jni_VNSystemFunction_nativeInit",
          "Java_com_common_android_jni_VNSystemFunction_nativeDestroy",
          "Java_com_quillfern_component_MoreGameUrl_nativeInit",
          "Java_com_quillfern_component_MoreGameUrl_destroy", "preloadLoopSoundJNI", "unloadLoopSoundJNI",
          "playLoopSoundJNI", "pauseLoopSoundJNI", "stopLoopSoundJNI"})
        EXPECT_NE(dlsym(lib, name), nullptr) << name;
    dlclose(lib);
}

TEST(JniTestReset, RunsEveryRegisteredResetAndClearsTheAndroidLog) {
    static int resets = 0;
    engine::platform::addJniTestReset([] { ++resets; });
    __android_log_write(ANDROID_LOG_ERROR, "from jni", "x");
    resetJniBridgesForTests();
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(engine::platform::androidLogRecords().empty());
}

TEST(TestMainThread, QueuesWorkFromOtherThreadsUntilTheNextFrame) {
    javaside::TestMainThread mainThread;
    std::vector<int> ran;
    std::thread([&] {
        engine::platform::runOnMainThread([&] { ran.push_back(1); });
        engine::platform::runOnMainThread([&] { ran.push_back(2); });
    }).join();
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(engine::platform::runOnMainThread([&] { ran.push_back(0); }));
    EXPECT_EQ(mainThread.runPending(), 2);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

TEST(FakeJavaVM, AnswersWithTheSetCodesAndRecordsTheAttach) {
    javaside::FakeJavaVM fake;
    fake.getEnvResult = JNI_EVERSION;
    JNIEnv* env = reinterpret_cast<JNIEnv*>(1);
    EXPECT_EQ(fake.vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4), JNI_EVERSION);
    EXPECT_EQ(env, nullptr);
    EXPECT_EQ(fake.lastGetEnvVersion, JNI_VERSION_1_4);
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("NativeThread"), nullptr};
    EXPECT_EQ(fake.vm()->AttachCurrentThread(reinterpret_cast<void**>(&env), &args), JNI_ERR);
    EXPECT_TRUE(fake.lastAttachHadArgs);
    EXPECT_EQ(fake.lastAttachName, "NativeThread");
    EXPECT_EQ(fake.vm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_ERR);
    EXPECT_FALSE(fake.lastAttachHadArgs);
    EXPECT_EQ(fake.attachCalls, 2);
}

TEST(ThreadDetach, AMarkedThreadIsDetachedWhenItEndsAndOthersAreLeftAlone) {
    javaside::FakeJavaVM fake;
    bool marked = true;
    std::thread([&] { marked = engine::platform::detachesAtThreadExit(); }).join();
    EXPECT_FALSE(marked);
    EXPECT_EQ(fake.detachCalls, 0);
    std::thread([&] {
        engine::platform::detachAtThreadExit(fake.vm());
        marked = engine::platform::detachesAtThreadExit();
    }).join();
    EXPECT_TRUE(marked);
    EXPECT_EQ(fake.detachCalls, 1);
}
