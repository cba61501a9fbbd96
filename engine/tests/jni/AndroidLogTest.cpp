/*
 * Calls the Android log functions and reads back the records they leave in memory, checking texts,
 * return values, filters, capacity and writes from several threads; a last test covers the shared
 * JavaVM pointer. The log belongs to the whole process, so the fixture empties it and lifts the
 * capacity before a test, then puts the default capacity back. The default itself is checked in a
 * separate process, where no fixture has changed it.
 */
#include <android/log.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/jni/AndroidLogRecords.h"
#include "engine/jni/JavaVMAccess.h"
#include "engine/testing/CommaDecimals.h"

using engine::platform::AndroidLogRecord;

namespace {
// These tests read every record they write.
struct AndroidLog : ::testing::Test {
    // Clearing at the start also removes records left by code that ran outside this fixture. The
    // capacity is lifted because a test may write more than the default window holds; the thread
    // test writes 4000.
    void SetUp() override {
        engine::platform::clearAndroidLog();
        engine::platform::setAndroidLogCapacity(std::numeric_limits<size_t>::max());
    }
    void TearDown() override {
        engine::platform::setAndroidLogCapacity(engine::platform::kAndroidLogDefaultCapacity);
    }
};
}  // namespace

TEST_F(AndroidLog, EachCallAppendsOneRecordAndReturnsItsBytes) {
    EXPECT_EQ(__android_log_print(ANDROID_LOG_ERROR, "from jni", "JNI get Java method %s Failed!", "show"),
              32);
    // The text has 14 characters with its newline. One trailing newline is dropped from both the
    // record and the returned count, which leaves 13.
    EXPECT_EQ(__android_log_write(ANDROID_LOG_DEBUG, "main", "nativeAppInit\n"), 13);
    // A null text still adds a record, with an empty text and a count of 0.
    EXPECT_EQ(__android_log_write(ANDROID_LOG_INFO, "t", nullptr), 0);
    EXPECT_EQ(
        engine::platform::androidLogRecords(),
        (std::vector<AndroidLogRecord>{{ANDROID_LOG_ERROR, "from jni", "JNI get Java method show Failed!"},
                                       {ANDROID_LOG_DEBUG, "main", "nativeAppInit"},
                                       {ANDROID_LOG_INFO, "t", ""}}));
    engine::platform::clearAndroidLog();
    EXPECT_TRUE(engine::platform::androidLogRecords().empty());
}

TEST_F(AndroidLog, PrioritiesHaveTheirAndroidValues) {
    // Listed in ascending order, so the index is the expected value, from 0 for UNKNOWN to 8 for
    // SILENT.
    const int values[] = {ANDROID_LOG_UNKNOWN, ANDROID_LOG_DEFAULT, ANDROID_LOG_VERBOSE,
                          ANDROID_LOG_DEBUG,   ANDROID_LOG_INFO,    ANDROID_LOG_WARN,
                          ANDROID_LOG_ERROR,   ANDROID_LOG_FATAL,   ANDROID_LOG_SILENT};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(values[i], i);
}

TEST_F(AndroidLog, LongTextsAreKeptWholeAndFormatsReadTheCLocale) {
    const std::string path(5000, 'p');
    // The fixed part "Failed to find class of " has 24 characters, so the call returns 5024 and
    // nothing is cut.
    EXPECT_EQ(
        __android_log_print(ANDROID_LOG_DEBUG, "libLoopSouund", "Failed to find class of %s", path.c_str()),
        static_cast<int>(path.size()) + 24);
    {
        engine::testing::CommaDecimals comma;
        ASSERT_TRUE(comma.active());
        // Under a locale with a decimal comma, plain printf would give "1,5". The check on
        // active() matters because without such a locale the expected "1.5" would prove nothing.
        __android_log_print(ANDROID_LOG_DEBUG, "x", "%.1f", 1.5);
    }
    EXPECT_EQ(engine::platform::androidLogTexts("libLoopSouund"),
              std::vector<std::string>{"Failed to find class of " + path});
    EXPECT_EQ(engine::platform::androidLogTexts("x"), std::vector<std::string>{"1.5"});
}

TEST_F(AndroidLog, RecordsFilterByTagAndPriority) {
    __android_log_write(ANDROID_LOG_ERROR, "from jni", "a failed");
    __android_log_write(ANDROID_LOG_DEBUG, "from jni", "b failed");
    __android_log_write(ANDROID_LOG_ERROR, "main", "c failed");
    EXPECT_EQ(engine::platform::androidLogTexts("from jni"),
              (std::vector<std::string>{"a failed", "b failed"}));
    // Adding a priority narrows the result further: "b failed" has the same tag but was written as
    // DEBUG.
    EXPECT_EQ(engine::platform::androidLogTexts("from jni", ANDROID_LOG_ERROR),
              std::vector<std::string>{"a failed"});
    // The second argument is looked for inside the text, so "failed" matches both records. The tag
    // must match too, which is why "b" counts 0 under "main".
    EXPECT_EQ(engine::platform::androidLogCount("from jni", "failed"), 2);
    EXPECT_EQ(engine::platform::androidLogCount("main", "b"), 0);
}

TEST_F(AndroidLog, ThreadsWritingAtOnceLoseNoRecord) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t] {
            // t is captured by value, because the outer loop goes on changing it while the threads
            // run.
            for (int i = 0; i < 500; ++i) __android_log_print(ANDROID_LOG_ERROR, "from jni", "%d/%d", t, i);
        });
    // The count is valid only once all writers have ended: 8 threads times 500 records make 4000.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(engine::platform::androidLogRecords().size(), 4000u);
}

TEST_F(AndroidLog, AWindowKeepsTheMostRecentRecords) {
    // SetUp lifted the capacity, so the default window has to be put back before it can be tested.
    engine::platform::setAndroidLogCapacity(engine::platform::kAndroidLogDefaultCapacity);
    const int extra = 7;
    for (int i = 0; i < int(engine::platform::kAndroidLogDefaultCapacity) + extra; ++i)
        __android_log_print(ANDROID_LOG_DEBUG, "main", "%d", i);
    std::vector<AndroidLogRecord> records = engine::platform::androidLogRecords();
    ASSERT_EQ(records.size(), engine::platform::kAndroidLogDefaultCapacity);
    // Seven records more than the window holds push out numbers 0 to 6, so the oldest one left is
    // 7.
    EXPECT_EQ(records.front().text, std::to_string(extra));
    // Lowering the capacity trims the records already held, at once and from the old end. With a
    // window of 1000, the one that stays is number 1006.
    engine::platform::setAndroidLogCapacity(1);
    records = engine::platform::androidLogRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.front().text, std::to_string(engine::platform::kAndroidLogDefaultCapacity + extra - 1));
}

// A game's process never sets the capacity: it keeps the 1000 records it
// starts with. Tests change the capacity, so the look is taken in a process of
// its own (the death-test runner starts this test anew).
TEST(AndroidLogDefault, AFreshProcessKeepsItsLast1000Records) {
    // The "fast" style would merely fork, and the child would inherit the records and the capacity
    // that earlier tests left in this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Values in the child process cannot be read from here, so it reports on stderr, which is
    // matched against the pattern. Of the records 0 to 1004, the last 1000 begin with 5.
    EXPECT_EXIT(
        {
            for (int i = 0; i < 1005; ++i) __android_log_print(ANDROID_LOG_DEBUG, "main", "%d", i);
            const std::vector<AndroidLogRecord> records = engine::platform::androidLogRecords();
            std::fprintf(stderr, "kept %zu, first %s.\n", records.size(), records.front().text.c_str());
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "kept 1000, first 5\\.");
}

TEST(JavaVMAccess, IsNullUntilSetAndReadsTheSameFromAnyThread) {
    EXPECT_EQ(engine::platform::javaVM(), nullptr);
    // The address points to nothing. It is stored and compared but must not be dereferenced.
    JavaVM* fake = reinterpret_cast<JavaVM*>(0x1234);
    engine::platform::setJavaVM(fake);
    JavaVM* seen = nullptr;
    // Joining before the comparison ensures that the thread has finished writing seen.
    std::thread([&] { seen = engine::platform::javaVM(); }).join();
    EXPECT_EQ(seen, fake);
    // The pointer is shared by the process and this test expects null at its start, so it must
    // leave null behind for a repeated run.
    engine::platform::setJavaVM(nullptr);
    EXPECT_EQ(engine::platform::javaVM(), nullptr);
}
