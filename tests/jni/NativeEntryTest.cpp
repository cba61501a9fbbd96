// The game's JNI library without a JVM: the native entry point, JNI_OnLoad,
// its exported names, and the state it shares with the executable that links it.

#include <android/log.h>
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "FakeJavaVM.h"
#include "JniTestReset.h"
#include "NativeEntry.h"
#include "TestMainThread.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadHandoff.h"
#include "engine/jni/AndroidLogRecords.h"
#include "engine/jni/JavaVMAccess.h"
#include "engine/jni/ThreadDetach.h"
#include "services/android/AdsManager.h"
#include "services/android/JNIHelper.h"
#include "services/android/LoopSoundJNI.h"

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
         {"JNI_OnLoad", "nativeAppInit", "Java_standin_support_AppHost_nativeStart", "__android_log_print",
          "__android_log_vprint", "__android_log_write",
          "Java_com_common_android_jni_VNSystemFunction_nativeInit",
          "Java_com_common_android_jni_VNSystemFunction_nativeDestroy",
          "Java_com_quillfern_component_MoreGameUrl_nativeInit",
          "Java_com_quillfern_component_MoreGameUrl_destroy", "preloadLoopSoundJNI", "unloadLoopSoundJNI",
          "playLoopSoundJNI", "pauseLoopSoundJNI", "stopLoopSoundJNI"})
        EXPECT_NE(dlsym(lib, name), nullptr) << name;
    dlclose(lib);
}

namespace {

// The library file's bytes.
std::string libraryImage() {
    std::ifstream file(KG_GAME_JNI_LIBRARY, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The names the library defines in its dynamic symbol table (what it exports).
std::vector<std::string> exportedNames() {
    const std::string image = libraryImage();
    std::vector<std::string> names;
    if (image.size() < sizeof(Elf64_Ehdr)) return names;
    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(image.data());
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image.data() + header->e_shoff);
    for (int i = 0; i < header->e_shnum; ++i) {
        if (sections[i].sh_type != SHT_DYNSYM) continue;
        const char* strings = image.data() + sections[sections[i].sh_link].sh_offset;
        const auto* symbols = reinterpret_cast<const Elf64_Sym*>(image.data() + sections[i].sh_offset);
        for (size_t k = 0; k < sections[i].sh_size / sizeof(Elf64_Sym); ++k)
            if (symbols[k].st_shndx != SHN_UNDEF && ELF64_ST_BIND(symbols[k].st_info) != STB_LOCAL)
                names.push_back(strings + symbols[k].st_name);
    }
    return names;
}

}  // namespace

// Test hooks reach the tests through the executable (JniTestHooks.h); the
// library exports none of them.
TEST(JniExports, NoTestHookIsExported) {
    const std::vector<std::string> names = exportedNames();
    ASSERT_GT(names.size(), 10u) << "the dynamic symbol table was read";
    EXPECT_NE(std::find(names.begin(), names.end(), "JNI_OnLoad"), names.end());
    for (const std::string& name : names)
        for (const char* hook : {"ForTests", "TestHook", "TestReset"})
            EXPECT_EQ(name.find(hook), std::string::npos) << name;
}

// Source paths in the library (its log lines name their source file) are
// relative to the source root, wherever the tree was built.
TEST(JniLibrary, HoldsNoPathOfTheBuildsTree) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' own records keep the paths the compiler was given";
#endif
    const std::string image = libraryImage();
    ASSERT_FALSE(image.empty());
    EXPECT_EQ(image.find(KG_SOURCE_ROOT), std::string::npos) << "the absolute source root";
    EXPECT_EQ(image.find("/Classes/"), std::string::npos) << "a source path from the build folder";
}

// Each kind of hook the library hands over at load reaches what it puts back.
TEST(JniTestReset, TheLibrarysHooksReachWhatTheyPutBack) {
    engine::platform::setApplicationFactory([] {});
    nativeAppInit(nullptr);
    ASSERT_TRUE(engine::platform::applicationCreated());
    engine::platform::resetApplicationForTests();
    EXPECT_FALSE(engine::platform::applicationCreated());
    engine::platform::setApplicationFactory(nullptr);

    javaside::FakeJavaVM fake;
    JNIHelper::vnJavaVM = fake.vm();
    resetJniBridgesForTests();
    EXPECT_EQ(JNIHelper::vnJavaVM.load(), nullptr);

    AdsManagerDelegate listener;
    AdsManager::getInstance()->_delegate = &listener;
    resetAdsManagerForTests();
    EXPECT_EQ(AdsManager::getInstance()->_delegate, nullptr);

    const std::string builtIn = loopSoundClass();
    setLoopSoundClassForTests("standin/variants/LoopSoundNoPause");
    EXPECT_STREQ(loopSoundClass(), "standin/variants/LoopSoundNoPause");
    setLoopSoundClassForTests(nullptr);
    EXPECT_EQ(loopSoundClass(), builtIn);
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
