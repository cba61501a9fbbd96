/*
 * Checks where work given to runOnMainThread ends up: run on the spot, or passed to a poster as a
 * task for later. The poster and the main-thread check are process-wide, so Installed sets both in
 * its constructor and clears both in its destructor, and tests without an Installed see the
 * uninstalled behaviour. Its queue plays the main loop, and flipping onMain plays being on another
 * thread.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/base/MainThreadHandoff.h"

namespace {

// A queue and main-thread test of the test's own, installed for one test.
struct Installed {
    std::vector<engine::platform::MainThreadTask> queue;
    bool onMain = true;
    // Both lambdas capture this, so an Installed has to stay at one address for as long as it is
    // installed.
    Installed() {
        engine::platform::setMainThreadPoster(
            [this](engine::platform::MainThreadTask t) { queue.push_back(std::move(t)); });
        engine::platform::setMainThreadCheck([this] { return onMain; });
    }
    ~Installed() {
        engine::platform::setMainThreadPoster(nullptr);
        engine::platform::setMainThreadCheck(nullptr);
    }
};

}  // namespace

TEST(MainThreadHandoff, WithNothingInstalledWorkRunsAtOnceOnTheCallingThread) {
    EXPECT_TRUE(engine::platform::isOnMainThread());
    std::thread::id ranOn;
    std::thread other(
        [&] { EXPECT_TRUE(engine::platform::runOnMainThread([&] { ranOn = std::this_thread::get_id(); })); });
    // The id is read before join, because a joined std::thread reports the id of no thread.
    const std::thread::id otherId = other.get_id();
    other.join();
    EXPECT_EQ(ranOn, otherId);
}

TEST(MainThreadHandoff, OnTheMainThreadWorkRunsAtOnceElseItIsPostedInOrder) {
    Installed installed;
    std::vector<int> ran;
    EXPECT_TRUE(engine::platform::runOnMainThread([&] { ran.push_back(1); }));
    EXPECT_EQ(ran, std::vector<int>{1});

    installed.onMain = false;
    EXPECT_FALSE(engine::platform::isOnMainThread());
    EXPECT_FALSE(engine::platform::runOnMainThread([&] { ran.push_back(2); }));
    EXPECT_FALSE(engine::platform::runOnMainThread([&] { ran.push_back(3); }));
    EXPECT_EQ(ran, std::vector<int>{1});
    ASSERT_EQ(installed.queue.size(), 2u);
    // Posted work runs only here, when the test empties the queue; the false results above meant
    // "posted, not yet run".
    for (auto& task : installed.queue) task();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadHandoff, UninstallingBringsBackRunningAtOnce) {
    {
        Installed installed;
        installed.onMain = false;
        EXPECT_FALSE(engine::platform::runOnMainThread([] {}));
    }
    bool ran = false;
    EXPECT_TRUE(engine::platform::runOnMainThread([&] { ran = true; }));
    EXPECT_TRUE(ran);
}
