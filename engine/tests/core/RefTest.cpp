/*
 * Checks object lifetime through reference counts and the autorelease pool, then the log that the
 * engine writes its lines to. The pool and LogSink are single instances shared by the whole
 * process, so tests drain or clear them before comparing, and those that change the capacity or
 * the mirror set it again before they end.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/testing/CommaDecimals.h"

using namespace engine;

namespace {
// Counts destructions in a static, which can still be read once the object itself is gone. The
// count runs on from test to test, so each one sets it to 0 before creating a Probe.
struct Probe : Ref {
    static inline int destroyed = 0;
    bool ok = true;
    bool init() { return ok; }
    ~Probe() override { ++destroyed; }
    ENGINE_CREATE_FUNC(Probe)
};
}  // namespace

TEST(Ref, CreatedAndNeverRetainedIsFreedAtDrain) {
    // Empties the pool of earlier leftovers, so that the counts below concern this Probe alone.
    AutoreleasePool::instance().drain();
    Probe::destroyed = 0;
    Probe* p = Probe::create();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getReferenceCount(), 1u);
    // Live objects are looked up by qualified type name, so renaming Probe or moving it out of the
    // unnamed namespace means changing this string too.
    EXPECT_EQ(Ref::liveCountOf("(anonymous namespace)::Probe"), 1);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_EQ(Ref::liveCountOf("(anonymous namespace)::Probe"), 0);
}

TEST(Ref, RetainedSurvivesDrainUntilReleased) {
    Probe::destroyed = 0;
    Probe* p = Probe::create();
    // The count is now 2; the drain takes it to 1 and the release to 0.
    p->retain();
    AutoreleasePool::instance().drain();
    EXPECT_EQ(Probe::destroyed, 0);
    p->release();
    EXPECT_EQ(Probe::destroyed, 1);
}

TEST(Ref, AutoreleasedDuringDrainWaitsForNextDrain) {
    struct Chain : Ref {
        Ref* next = nullptr;
        ~Chain() override {
            // This runs while the pool is draining, when head's last reference goes, and so adds
            // to the pool in the middle of its own drain.
            if (next) next->autorelease();
        }
    };
    Probe::destroyed = 0;
    auto* tail = new Probe;
    auto* head = new Chain;
    head->next = tail;
    head->autorelease();
    AutoreleasePool::instance().drain();
    EXPECT_EQ(Probe::destroyed, 0);
    // The first drain freed head, whose destructor queued tail. Tail stays behind as the single
    // entry, and the second drain frees it.
    EXPECT_EQ(AutoreleasePool::instance().size(), 1u);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(Probe::destroyed, 1);
}

TEST(Log, FormatsInTheCLocaleWhateverTheProcessLocale) {
    {
        engine::testing::CommaDecimals comma;
        ASSERT_TRUE(comma.active());
        LogSink::instance().clear();
        engine::log("x = %f", 1.5);
    }
    EXPECT_EQ(LogSink::instance().lines(), std::vector<std::string>{"x = 1.500000"});
}

TEST(Log, KeepsLinesWithoutTrailingNewline) {
    LogSink::instance().clear();
    engine::log("reW = %f", 1136.0);
    engine::log("close end\n");
    auto lines = LogSink::instance().lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "reW = 1136.000000");
    EXPECT_EQ(lines[1], "close end");
    EXPECT_TRUE(LogSink::instance().contains("close"));
    // Lines are counted, not matches: "close end" has two e's and the first line one, yet the
    // answer is 2.
    EXPECT_EQ(LogSink::instance().count("e"), 2);
}

TEST(Log, KeepsTheMostRecentLinesItHasRoomFor) {
    // Outside tests that ask for everything the log is a window, so a long
    // session does not grow it; shrinking it drops the oldest lines at once.
    LogSink& sink = LogSink::instance();
    sink.clear();
    sink.setCapacity(LogSink::kDefaultCapacity);
    for (size_t i = 0; i < LogSink::kDefaultCapacity + 5; ++i) engine::log("line %zu", i);
    std::vector<std::string> lines = sink.lines();
    ASSERT_EQ(lines.size(), LogSink::kDefaultCapacity);
    // With room for 1000 lines, 1005 are written, numbered 0 to 1004, and the first five fall out.
    EXPECT_EQ(lines.front(), "line 5");
    EXPECT_EQ(lines.back(), "line " + std::to_string(LogSink::kDefaultCapacity + 4));
    sink.setCapacity(2);
    EXPECT_EQ(sink.lines(), (std::vector<std::string>{"line 1003", "line 1004"}));
    sink.setCapacity(LogSink::kDefaultCapacity);
    sink.clear();
}

// A game's process never sets the capacity: it keeps the 1000 lines it
// starts with. Tests change the capacity, so the look is taken in a process of
// its own (the death-test runner starts this test anew).
TEST(Log, AFreshProcessKeepsItsLast1000Lines) {
    // The "fast" style forks, so the child would inherit whatever capacity and lines earlier tests
    // left in the sink. The "threadsafe" style runs the binary again from the start.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            for (int i = 0; i < 1005; ++i) engine::log("line %d", i);
            const std::vector<std::string> lines = LogSink::instance().lines();
            std::fprintf(stderr, "kept %zu, first %s.\n", lines.size(), lines.front().c_str());
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "kept 1000, first line 5\\.");
}

TEST(Log, StderrShowsTheLinesItIsSetTo) {
    // The desktop shows warnings (failures) and keeps the debug lines for
    // KG_LOG_STDERR=1; both kinds are kept alike either way.
    LogSink& sink = LogSink::instance();
    struct Case {
        LogSink::Mirror mirror;
        std::string shown;
    };
    const Case cases[] = {
        {LogSink::Mirror::Nothing, ""},
        {LogSink::Mirror::Warnings, "Image: save failed: a.png\n"},
        {LogSink::Mirror::Everything, "x:1.0\nImage: save failed: a.png\n"},
    };
    for (const Case& c : cases) {
        sink.clear();
        sink.setMirror(c.mirror);
        ::testing::internal::CaptureStderr();
        engine::log("x:%.1f", 1.0);
        engine::warn("Image: save failed: %s", "a.png");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.shown);
        // The mirror decides only what reaches stderr; both lines are stored in all three modes.
        EXPECT_EQ(sink.lines(), (std::vector<std::string>{"x:1.0", "Image: save failed: a.png"}));
    }
    sink.setMirror(LogSink::Mirror::Nothing);
    sink.clear();
}

TEST(Log, ExcerptsOfOutsideTextAreShortAndOneLine) {
    struct Case {
        std::string text;
        std::size_t max;
        std::string excerpt;
    };
    // The limit counts the bytes kept, and the suffix gives the full size of the text. Text
    // exactly at the limit has no suffix: "abcd" stays whole at 4, "abcde" is cut. Each control
    // character, 0x7f included, becomes one '?', so the length does not change.
    const Case cases[] = {
        {"", 4, ""},
        {"abcd", 4, "abcd"},
        {"abcde", 4, "abcd... (5 bytes)"},
        {"a\nb\rc\td\x7f", 20, "a?b?c?d?"},
        {std::string(1500000, 'x'), 3, "xxx... (1500000 bytes)"},
    };
    // A failure prints only the first 8 characters, since one of the texts is 1.5 million bytes
    // long.
    for (const Case& c : cases)
        EXPECT_EQ(engine::logExcerpt(c.text, c.max), c.excerpt) << c.text.substr(0, 8);
}
