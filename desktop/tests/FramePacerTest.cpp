// The window's frame schedule: on the grid while frames are quick, a late
// frame's missed slots dropped rather than run late.

#include <gtest/gtest.h>

#include "FramePacer.h"

namespace {

constexpr double kInterval = 1.0 / 60;

TEST(FramePacer, QuickFramesKeepTheGridAndLateOnesDropTheSlotsTheyMissed) {
    desktop::FramePacer pacer;
    struct Case {
        double workMs;     // how long the frame took from its slot's start
        double waitMs;     // the wait before the next frame
        uint64_t dropped;  // slots dropped so far
    };
    const Case cases[] = {
        {0, 16.667, 0},  // the first frame opens the grid
        {5, 11.667, 0},  {16, 0.667, 0},
        {20, 13.333, 1},  // past the next slot: that one is dropped, the one after is waited for
        {40, 10.0, 3},    // two more slots missed
        {1, 15.667, 3},   // and the grid is kept from there
    };
    double slot = 0;  // start of the frame's slot
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workMs);
        const double wait = pacer.waitAfterFrame(slot + c.workMs / 1000, kInterval);
        EXPECT_NEAR(wait * 1000, c.waitMs, 0.01);
        EXPECT_EQ(pacer.dropped(), c.dropped);
        slot += c.workMs / 1000 + wait;
    }
    EXPECT_NEAR(slot, kInterval * (6 + 3), 1e-9) << "every start on the grid";
}

}  // namespace
