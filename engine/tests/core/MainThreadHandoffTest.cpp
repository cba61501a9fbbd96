#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/base/MainThreadHandoff.h"

namespace {

// A queue and main-thread test of the test's own, installed for one test.
struct Installed {
    std::vector<platform::MainThreadTask> queue;
    bool onMain = true;
    Installed() {
        platform::setMainThreadPoster([this](platform::MainThreadTask t) { queue.push_back(std::move(t)); });
        platform::setMainThreadCheck([this] { return onMain; });
    }
    ~Installed() {
        platform::setMainThreadPoster(nullptr);
        platform::setMainThreadCheck(nullptr);
    }
};

}  // namespace

TEST(MainThreadHandoff, WithNothingInstalledWorkRunsAtOnceOnTheCallingThread) {
    EXPECT_TRUE(platform::isOnMainThread());
    std::thread::id ranOn;
    std::thread other([&] { EXPECT_TRUE(platform::runOnMainThread([&] { ranOn = std::this_thread::get_id(); })); });
    const std::thread::id otherId = other.get_id();
    other.join();
    EXPECT_EQ(ranOn, otherId);
}

TEST(MainThreadHandoff, OnTheMainThreadWorkRunsAtOnceElseItIsPostedInOrder) {
    Installed installed;
    std::vector<int> ran;
    EXPECT_TRUE(platform::runOnMainThread([&] { ran.push_back(1); }));
    EXPECT_EQ(ran, std::vector<int>{1});

    installed.onMain = false;
    EXPECT_FALSE(platform::isOnMainThread());
    EXPECT_FALSE(platform::runOnMainThread([&] { ran.push_back(2); }));
    EXPECT_FALSE(platform::runOnMainThread([&] { ran.push_back(3); }));
    EXPECT_EQ(ran, std::vector<int>{1});
    ASSERT_EQ(installed.queue.size(), 2u);
    for (auto& task : installed.queue) task();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadHandoff, UninstallingBringsBackRunningAtOnce) {
    {
        Installed installed;
        installed.onMain = false;
        EXPECT_FALSE(platform::runOnMainThread([] {}));
    }
    bool ran = false;
    EXPECT_TRUE(platform::runOnMainThread([&] { ran = true; }));
    EXPECT_TRUE(ran);
}
