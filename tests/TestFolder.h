#pragma once
// The name of a folder that belongs to the running test of this process:
// "<prefix>-<pid>-<test name>". A parameterised test's name holds slashes
// ("Seeds/HomeScene"); they become dashes, so the folder is one level deep and
// goes whole when the test removes it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>

inline std::string testFolderName(const std::string& prefix) {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');
    return prefix + "-" + std::to_string(::getpid()) + "-" + test;
}
