/*
 * Empties the state tests share before each test, then drops the queue and checks the VM's output
 * before clearing it.
 */
#include "JvmTest.h"

#include "JniTestReset.h"
#include "engine/base/Log.h"

namespace javaside {

void JvmTest::SetUp() {
    // A failed ASSERT returns here with mainThread_ still null; TearDown runs anyway, and
    // resetting null is harmless.
    ASSERT_NE(JvmHost::start(), nullptr) << "the Java VM could not be started";
    ASSERT_NE(JvmHost::env(), nullptr) << "JVM tests run on the thread that started the VM";
    ASSERT_TRUE(java_.reset()) << java_.lastError();
    resetJniBridgesForTests();
    engine::LogSink::instance().clear();
    JvmHost::clearOutput();
    mainThread_ = std::make_unique<TestMainThread>();
}

void JvmTest::TearDown() {
    EXPECT_TRUE(java_.joinAll()) << java_.lastError();
    mainThread_.reset();
    EXPECT_EQ(JvmHost::jniWarnings(), std::vector<std::string>{}) << JvmHost::output();
    JvmHost::clearOutput();
}

}  // namespace javaside
