/*
 * Checks process exit, random numbers and clocks as the platform layer presents them to the
 * engine. All of that state is process-wide, so the fixture resets it before and after each test,
 * and several tests reset it again midway to show that a sequence starts over. Time moves only by
 * explicit advances until the last test turns the headless clocks off.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Platform.h"

using namespace engine;

namespace {
class PlatformTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::resetForTests(); }
    void TearDown() override { platform::resetForTests(); }
};
}  // namespace

TEST_F(PlatformTest, ExitGoesThroughTheHandlerAndReturns) {
    EXPECT_EQ(platform::recordedExitStatus(), -1);
    // With no handler of the test's own, the call still returns and leaves its status behind; -1
    // stands for no exit so far.
    platform::exitProcess(0);
    EXPECT_EQ(platform::recordedExitStatus(), 0);
    int seen = -1;
    platform::setExitHandler([&](int status) { seen = status; });
    platform::exitProcess(3);
    EXPECT_EQ(seen, 3);
}

TEST_F(PlatformTest, Lrand48IsTheCLibraryGeneratorAndCanBeScripted) {
    ::srand48(77);
    // A braced list is evaluated left to right, so want holds the draws in order.
    long want[3] = {::lrand48(), ::lrand48(), ::lrand48()};
    platform::srand48(77);
    for (long w : want) EXPECT_EQ(platform::lrand48(), w);

    // Reset restores the generator's initial (never seeded) state.
    platform::resetForTests();
    long first = platform::lrand48();
    platform::resetForTests();
    EXPECT_EQ(platform::lrand48(), first);

    platform::srand48(5);
    // This draw comes straight from the C library after platform::srand48(5), so it also shows
    // that both names share one generator. Seeding with 5 again rewinds it, and the first draw
    // after the two scripted values must equal next.
    long next = ::lrand48();
    platform::srand48(5);
    platform::scriptLrand48({7, 8});
    EXPECT_EQ(platform::lrand48(), 7);
    EXPECT_EQ(platform::lrand48(), 8);
    EXPECT_EQ(platform::lrand48(), next);  // the script consumed no draws
}

TEST_F(PlatformTest, Uniform01HasItsOwnSeededGenerator) {
    double a = platform::uniform01();
    // The lrand48 draw sits between a and b here but before both after the reset; getting the same
    // pair either way shows that the generators are separate.
    platform::lrand48();
    double b = platform::uniform01();
    platform::resetForTests();
    platform::lrand48();  // lrand48 draws do not shift uniform01
    EXPECT_EQ(platform::uniform01(), a);
    EXPECT_EQ(platform::uniform01(), b);
    for (int i = 0; i < 1000; ++i) {
        double u = platform::uniform01();
        ASSERT_GE(u, 0.0);
        ASSERT_LE(u, 1.0);
    }
    platform::seedUniform01(9);
    double s = platform::uniform01();
    platform::seedUniform01(9);
    EXPECT_EQ(platform::uniform01(), s);

    uint32_t r = platform::arc4random();
    platform::resetForTests();
    EXPECT_EQ(platform::arc4random(), r);
}

TEST_F(PlatformTest, HeadlessClocksFollowSimulatedTime) {
    EXPECT_TRUE(platform::isHeadlessClocks());
    EXPECT_EQ(platform::monotonicSeconds(), 0);
    platform::setWallClockBase(1000);
    platform::advanceSimulatedTime(1.25);
    EXPECT_DOUBLE_EQ(platform::monotonicSeconds(), 1.25);
    platform::WallTime w = platform::wallClock();
    // Wall time is the base plus simulated time: 1000 + 1.25 s gives 1001 s and 250000
    // microseconds.
    EXPECT_EQ(w.seconds, 1001);
    EXPECT_EQ(w.microseconds, 250000);
    std::time_t stored = 0;
    EXPECT_EQ(platform::time(&stored), 1001);
    EXPECT_EQ(stored, 1001);

    std::tm set{};
    // tm_year counts from 1900 and tm_mon from 0, so this is 31 December 2026, 23:59:59. One more
    // second has to carry through every field to 1 January 2027, 00:00:00.
    set.tm_year = 2026 - 1900;
    set.tm_mon = 11;
    set.tm_mday = 31;
    set.tm_hour = 23;
    set.tm_min = 59;
    set.tm_sec = 59;
    platform::setLocalTime(set);
    EXPECT_EQ(platform::localTime().tm_sec, 59);
    platform::advanceSimulatedTime(1);
    std::tm later = platform::localTime();
    EXPECT_EQ(later.tm_year, 2027 - 1900);
    EXPECT_EQ(later.tm_mon, 0);
    EXPECT_EQ(later.tm_mday, 1);
    EXPECT_EQ(later.tm_sec, 0);

    platform::setHeadlessClocks(false);
    EXPECT_GT(platform::time(), 1700000000);
    double m = platform::monotonicSeconds();
    // Two reads may fall on the same clock tick, so equal values are accepted.
    EXPECT_GE(platform::monotonicSeconds(), m);
}
