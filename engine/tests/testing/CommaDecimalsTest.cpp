#include "engine/testing/CommaDecimals.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

std::string oneAndAHalf() {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    return text;
}

// One after the other, as the tests of a process use them: each writes a
// decimal comma while it lives and takes its locale folder with it.
TEST(CommaDecimals, EachWritesADecimalCommaAndLeavesNoFolderBehind) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::string folder;
        {
            engine::testing::CommaDecimals comma;
            ASSERT_TRUE(comma.active());
            folder = comma.folder();
            EXPECT_TRUE(std::filesystem::is_directory(folder));
            EXPECT_EQ(oneAndAHalf(), "1,5");
        }
        EXPECT_FALSE(std::filesystem::exists(folder));
        EXPECT_EQ(oneAndAHalf(), "1.5");
    }
}

}  // namespace
