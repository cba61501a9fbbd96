// The looping-sound calls against the stand-in player: each reaches its
// static Java method with the path unchanged; a missing class or method, a
// missing VM or an unusable environment is a debug line and no call.

#include <gtest/gtest.h>

#include <thread>

#include "JniTestReset.h"
#include "JvmTest.h"
#include "engine/jni/AndroidLogRecords.h"
#include "engine/jni/JavaVMAccess.h"
#include "services/android/LoopSoundJNI.h"

using javaside::Calls;
using javaside::FakeJavaVM;
using javaside::JvmHost;
using javaside::JvmTest;

namespace {

using Lines = std::vector<std::string>;
// Priority 3 is Android's debug level. The tag is matched exactly as spelled here.
Lines loopLines() {
    return engine::platform::androidLogTexts("libLoopSouund", 3);
}

struct LoopSoundBridge : JvmTest {
    // Tests here swap the player class and the VM that the engine uses. Both are put back even
    // when a test stops early, and before the base fixture cleans up.
    void TearDown() override {
        setLoopSoundClassForTests(nullptr);
        engine::platform::setJavaVM(JvmHost::vm());
        JvmTest::TearDown();
    }
};

}  // namespace

TEST_F(LoopSoundBridge, EachCallReachesItsStaticMethodWithThePathUnchanged) {
    const char* fry = "juice/sound/fry.mp3";
    // The preload and unload calls map to Java methods with a plural name, preloadLoopSounds and
    // unloadLoopSounds, while the others keep the singular.
    preloadLoopSoundJNI(fry);
    playLoopSoundJNI(fry, true);
    pauseLoopSoundJNI(fry);
    playLoopSoundJNI(fry, false);
    stopLoopSoundJNI(fry);
    unloadLoopSoundJNI(fry);
    EXPECT_EQ(java().calls(), (Calls{"LoopSoundPlayer.preloadLoopSounds(juice/sound/fry.mp3)@main",
                                     "LoopSoundPlayer.playLoopSound(juice/sound/fry.mp3,true)@main",
                                     "LoopSoundPlayer.pauseLoopSound(juice/sound/fry.mp3)@main",
                                     "LoopSoundPlayer.playLoopSound(juice/sound/fry.mp3,false)@main",
                                     "LoopSoundPlayer.stopLoopSound(juice/sound/fry.mp3)@main",
                                     "LoopSoundPlayer.unloadLoopSounds(juice/sound/fry.mp3)@main"}));
    EXPECT_TRUE(loopLines().empty());
}

TEST_F(LoopSoundBridge, AThreadUnknownToTheVmIsAttachedWithoutAName) {
    // Unlike the ad bridges, these calls attach the thread without naming it, so the VM gives it a
    // name of the form "Thread-N".
    std::thread([] { playLoopSoundJNI("juice/sound/fry.mp3", true); }).join();
    const Calls calls = java().calls();
    ASSERT_EQ(calls.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with this prefix.
    EXPECT_EQ(calls[0].rfind("LoopSoundPlayer.playLoopSound(juice/sound/fry.mp3,true)@Thread-", 0), 0u)
        << calls[0];
}

TEST_F(LoopSoundBridge, AMissingClassOrMethodIsALineAndNoCall) {
    setLoopSoundClassForTests("com/common/android/sound/NoSuchPlayer");
    playLoopSoundJNI("juice/sound/fry.mp3", true);
    EXPECT_EQ(loopLines(), Lines{"Failed to find class of com/common/android/sound/NoSuchPlayer"});
    // This class is found but has no pauseLoopSound, so the failure moves on to the method lookup.
    // The new name must take effect on the very next call.
    setLoopSoundClassForTests("standin/variants/LoopSoundNoPause");
    engine::platform::clearAndroidLog();
    pauseLoopSoundJNI("juice/sound/fry.mp3");
    EXPECT_EQ(loopLines(), Lines{"Failed to find static method id of pauseLoopSound"});
    EXPECT_EQ(java().calls(), Calls{});
}

TEST_F(LoopSoundBridge, WithoutAUsableEnvironmentNothingIsCalled) {
    // One way for the environment to be unavailable: whether a VM is set, what its GetEnv and
    // AttachCurrentThread return, and the lines expected in the log.
    struct Row {
        bool vm;
        jint getEnv;
        jint attach;
        Lines lines;
    };
    // An unsupported version logs its own line and then the general one, while another error logs
    // only the general one. Only JNI_EDETACHED leads to an attach, so only in the last row does
    // the attach result matter.
    const std::vector<Row> rows = {
        {false, JNI_OK, JNI_OK, {"Java VM not available"}},
        {true,
         JNI_EVERSION,
         JNI_OK,
         {"JNI interface version 1.4 not supported", "Failed to get the environment using GetEnv()"}},
        {true, JNI_ERR, JNI_OK, {"Failed to get the environment using GetEnv()"}},
        {true, JNI_EDETACHED, JNI_ERR, {"Failed to get the environment using AttachCurrentThread()"}},
    };
    for (const Row& row : rows) {
        FakeJavaVM fake;
        fake.getEnvResult = row.getEnv;
        fake.attachResult = row.attach;
        // Each fake lives for one pass, and the engine's pointer is replaced before the next call
        // uses it.
        engine::platform::setJavaVM(row.vm ? fake.vm() : nullptr);
        engine::platform::clearAndroidLog();
        stopLoopSoundJNI("juice/sound/fry.mp3");
        EXPECT_EQ(loopLines(), row.lines);
        // Without a VM the call stops before GetEnv, so there is no requested version to check.
        if (row.vm) {
            EXPECT_EQ(fake.lastGetEnvVersion, JNI_VERSION_1_4);
        }
        if (row.getEnv == JNI_EDETACHED) {
            // Attaching with no arguments is what leaves the thread unnamed.
            EXPECT_FALSE(fake.lastAttachHadArgs);
        }
    }
    // The engine must not keep pointing at the last fake, which has gone out of scope.
    engine::platform::setJavaVM(JvmHost::vm());
    EXPECT_EQ(java().calls(), Calls{});
}
