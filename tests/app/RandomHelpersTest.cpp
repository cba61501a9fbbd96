/*
 * Checks helpers that draw, clamp, pick and split numbers. Where a draw is unknown, the tests
 * check properties such as bounds, order and sum; where the generator is scripted or seeded, they
 * compare exact values.
 */
#include <algorithm>
#include <climits>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "app/RandomHelpers.h"
#include "engine/testing/Harness.h"

namespace {

using Ints = std::vector<int>;

TEST(RandomHelpers, RangesAndClamps) {
    engine::Harness h;
    // One draw could be in range by luck, so the bounds are tried 50 times.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(randomInt(5, 5), 5);
        const int r = randomInt(0, 2);
        EXPECT_TRUE(inRange(r, 0, 2)) << r;
        EXPECT_TRUE(inRange(randomInt(-3, -1), -3, -1));
    }
    engine::platform::scriptLrand48({10});
    // The range 3 to 6 has 4 values and the scripted draw is 10, so 10 % 4 = 2 is added to 3 and
    // gives 5.
    EXPECT_EQ(randomInt(3, 6), 3 + 10 % 4);
    EXPECT_EQ(randomInt(7, 2), 7) << "a reversed range gives low";
    // This range has 4294967296 values, one more than 32 bits can count, so its size needs a wider
    // type.
    EXPECT_TRUE(inRange(randomInt(INT32_MIN, INT32_MAX), INT32_MIN, INT32_MAX)) << "no overflow";

    EXPECT_EQ(lerpClamped(10, 20, 1.5f), 20);
    EXPECT_EQ(lerpClamped(10, 20, -1), 10);
    EXPECT_EQ(lerpClamped(10, 20, 0.5f), 15);
    EXPECT_TRUE(inRange(3, 3, 3));
    EXPECT_FALSE(inRange(4, 5, 3));
    float v = 7;
    clampValue(v, 0, 5);
    EXPECT_EQ(v, 5);
}

TEST(RandomHelpers, PickAndSplit) {
    engine::Harness h;
    // The old 99 must vanish: the list is replaced, not extended.
    Ints out{99};
    pickRandomInRange(2, 1, 5, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_LT(out[0], out[1]);
    EXPECT_TRUE(inRange(out[0], 1, 5) && inRange(out[1], 1, 5));
    pickRandomInRange(9, 1, 3, out);
    EXPECT_EQ(out, (Ints{1, 2, 3})) << "the whole range stays";
    pickRandomInRange(-1, 1, 3, out);
    EXPECT_TRUE(out.empty());
    pickRandomInRange(1, 3, 1, out);
    EXPECT_TRUE(out.empty());
    // The whole int range is never listed: a few values, distinct and ascending.
    for (int count : {1, 3, 50}) {
        pickRandomInRange(count, INT_MIN, INT_MAX, out);
        ASSERT_EQ(out.size(), size_t(count));
        EXPECT_TRUE(std::is_sorted(out.begin(), out.end()));
        // In a sorted list equal values are neighbours, so finding no equal pair proves all values
        // distinct.
        EXPECT_EQ(std::adjacent_find(out.begin(), out.end()), out.end());
    }
    pickRandomInRange(3, 0, 100000, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_TRUE(inRange(out.front(), 0, 100000) && inRange(out.back(), 0, 100000));

    splitRandomly(10, 3, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(std::accumulate(out.begin(), out.end(), 0), 10);
    // Zero is a valid part, so a split such as 4, 0, 6 would pass.
    for (int part : out) EXPECT_GE(part, 0);
    splitRandomly(10, 1, out);
    EXPECT_EQ(out, Ints{10});
    splitRandomly(10, 0, out);
    EXPECT_EQ(out, Ints{10}) << "no parts gives the total";
    splitRandomly(-4, 3, out);
    EXPECT_EQ(out, Ints{-4}) << "a negative total gives the total";
    splitRandomly(0, 3, out);
    EXPECT_EQ(out, (Ints{0, 0, 0}));
}

TEST(RandomHelpers, DrawsFromTheDeviceGenerator) {
    engine::Harness h;
    seedRandom(42);
    const int first = randomRaw();
    seedRandom(42);
    EXPECT_EQ(randomRaw(), first);
    EXPECT_GE(first, 0);
}

}  // namespace
