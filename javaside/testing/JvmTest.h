#pragma once
// Base fixture of the JVM tests. The first test starts the process's one JVM
// (JvmHost, with -Xcheck:jni; the test thread becomes Java's "main"). Each
// test starts with every bridge unregistered (resetJniBridgesForTests), no
// stand-in answers, an empty call record and Android log, and a test
// main-thread queue whose main thread is the test thread; after each test the
// fixture fails it if the VM printed any JNI warning.
//
//   TEST_F(JvmTest, InterstitialShowAsksJava) {
//       ASSERT_TRUE(java().registerClass("InterstitialAdsJni"));
//       java().answer("InterstitialAdsJni.show", true);
//       EXPECT_TRUE(InterstitialAdsJNI::getInstance()->show());
//       EXPECT_EQ(java().calls(), Calls{"InterstitialAdsJni.show()@main"});
//   }

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeJavaVM.h"
#include "JavaSide.h"
#include "JvmHost.h"
#include "TestMainThread.h"

namespace javaside {

using Calls = std::vector<std::string>;

class JvmTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    JavaSide& java() { return java_; }
    /// The test queue standing in for the engine's main thread: runPending() is one frame.
    TestMainThread& mainThread() { return *mainThread_; }
    /// Removes the test queue: events then act at once on whatever thread delivers them.
    void withoutMainThread() { mainThread_.reset(); }
    JNIEnv* env() { return JvmHost::env(); }

  private:
    JavaSide java_;
    std::unique_ptr<TestMainThread> mainThread_;
};

}  // namespace javaside
