// The engine's JNI helpers against a real JVM: text conversion, local
// references, and detaching self-attached threads when they end.

#include <gtest/gtest.h>

#include <thread>

#include "JvmTest.h"
#include "engine/jni/LocalRef.h"
#include "engine/jni/ModifiedUtf8.h"
#include "engine/jni/ThreadDetach.h"

using engine::platform::LocalRef;
using javaside::JvmHost;
using javaside::JvmTest;

TEST_F(JvmTest, TextOfAnyCharactersCrossesJniBothWaysUnchanged) {
    const char bytes[] = "fry \0 caf\xC3\xA9 \xF0\x9F\x98\x80";
    // The length is given explicitly because the text contains a zero byte, at which a plain C
    // string would end. Subtracting one drops only the terminator and leaves 16 bytes.
    const std::string text(bytes, sizeof bytes - 1);
    JNIEnv* e = env();
    // Modified UTF-8 writes the zero character as two non-zero bytes, so c_str() carries the whole
    // text, and it writes the emoji as two encoded surrogates.
    LocalRef<jstring> java(e, e->NewStringUTF(engine::platform::toModifiedUtf8(text).c_str()));
    ASSERT_FALSE(e->ExceptionCheck());
    // Nine units up to the end of "caf", one for the accented letter, one for the space and two
    // for the emoji make 13.
    EXPECT_EQ(e->GetStringLength(java.get()), 13);  // the emoji is two UTF-16 units
    const char* chars = e->GetStringUTFChars(java.get(), nullptr);
    ASSERT_NE(chars, nullptr);
    EXPECT_EQ(engine::platform::fromModifiedUtf8(chars), text);
    e->ReleaseStringUTFChars(java.get(), chars);
}

TEST_F(JvmTest, AThreadThatAttachedItselfIsDetachedWhenItEnds) {
    jobject javaThread = nullptr;
    std::thread([&] {
        JNIEnv* e = nullptr;
        JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("NativeThread"), nullptr};
        ASSERT_EQ(JvmHost::vm()->AttachCurrentThread(reinterpret_cast<void**>(&e), &args), JNI_OK);
        // The thread never detaches by hand; this registration alone has to do it. It takes effect
        // when the thread exits, after the LocalRef objects below have released their references
        // through a still valid environment.
        engine::platform::detachAtThreadExit(JvmHost::vm());
        LocalRef<jclass> threadClass(e, e->FindClass("java/lang/Thread"));
        jmethodID current = e->GetStaticMethodID(threadClass.get(), "currentThread", "()Ljava/lang/Thread;");
        LocalRef<jobject> self(e, e->CallStaticObjectMethod(threadClass.get(), current));
        ASSERT_FALSE(e->ExceptionCheck());
        // Local references end with the thread's attachment, so a global one is needed to ask
        // about the thread afterwards. It is deleted at the end of the test.
        javaThread = e->NewGlobalRef(self.get());
    }).join();
    JNIEnv* e = env();
    LocalRef<jclass> threadClass(e, e->FindClass("java/lang/Thread"));
    jmethodID isAlive = e->GetMethodID(threadClass.get(), "isAlive", "()Z");
    ASSERT_FALSE(e->ExceptionCheck());
    // The join above guarantees that the native thread has ended. Java would go on reporting it as
    // alive if it had not been detached.
    EXPECT_FALSE(e->CallBooleanMethod(javaThread, isAlive));
    EXPECT_FALSE(e->ExceptionCheck());
    e->DeleteGlobalRef(javaThread);
}

TEST_F(JvmTest, ALongLivedAttachedThreadCallingOftenKeepsNoLocalReferences) {
    std::thread([&] {
        JNIEnv* e = nullptr;
        JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("NativeThread"), nullptr};
        ASSERT_EQ(JvmHost::vm()->AttachCurrentThread(reinterpret_cast<void**>(&e), &args), JNI_OK);
        engine::platform::detachAtThreadExit(JvmHost::vm());
        // A natively attached thread does not return to Java between calls, so its local
        // references pile up until they are deleted or the thread detaches. The LocalRef objects
        // release theirs at the end of each pass.
        for (int i = 0; i < 1000; ++i) {
            LocalRef<jclass> player(e, e->FindClass("com/common/android/sound/LoopSoundPlayer"));
            ASSERT_FALSE(e->ExceptionCheck());
            jmethodID play = e->GetStaticMethodID(player.get(), "playLoopSound", "(Ljava/lang/String;Z)V");
            ASSERT_FALSE(e->ExceptionCheck());
            LocalRef<jstring> path(e, e->NewStringUTF("juice/sound/fry.mp3"));
            ASSERT_FALSE(e->ExceptionCheck());
            e->CallStaticVoidMethod(player.get(), play, path.get(), JNI_TRUE);
            ASSERT_FALSE(e->ExceptionCheck());
        }
    }).join();
    const javaside::Calls calls = java().calls();
    ASSERT_EQ(calls.size(), 1000u);
    EXPECT_EQ(calls.back(), "LoopSoundPlayer.playLoopSound(juice/sound/fry.mp3,true)@NativeThread");
}
