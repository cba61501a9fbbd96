/*
 * Checks observer delivery through the shared notification center, then which URLs the opener
 * accepts. In the notification tests each callback appends its own letter to one string, so a
 * single comparison shows who was called, how often and in what order. Both subjects are
 * singletons that outlive a test: the fixture resets the center after each one, while the URL test
 * resets the opener itself at its start and end.
 */
#include "engine/net/NotificationCenter.h"

#include "engine/net/UrlOpener.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Thing : Ref {};

class NotificationCenterTest : public ::testing::Test {
  protected:
    // The callbacks capture the fixture and test locals by reference, so none may stay registered
    // once the test ends.
    void TearDown() override { center().resetForTests(); }
    static NotificationCenter& center() { return NotificationCenter::getInstance(); }
    std::string calls_;
};

TEST_F(NotificationCenterTest, RegistrationOrderSendersAndDuplicates) {
    int a, b, c;
    Thing* sender = new Thing;
    Thing* other = new Thing;
    center().addObserver(&a, "kMoreGameLoadSucceed", [&](Ref*) { calls_ += "a"; });
    // The sender argument filters: b hears posts from sender and posts without one, but not those
    // from other, hence "ab", "a", "ab".
    center().addObserver(
        &b, "kMoreGameLoadSucceed", [&](Ref*) { calls_ += "b"; }, sender);
    center().addObserver(&a, "kMoreGameLoadSucceed", [&](Ref*) { calls_ += "A"; });  // ignored
    center().addObserver(&c, "other", [&](Ref*) { calls_ += "c"; });
    center().post("kMoreGameLoadSucceed", sender);
    center().post("kMoreGameLoadSucceed", other);
    center().post("kMoreGameLoadSucceed");
    EXPECT_EQ(calls_,
              "ab"
              "a"
              "ab");

    // One registration, because the duplicate for the same target and name was dropped; c's is the
    // one left at the end.
    EXPECT_EQ(center().removeAllObservers(&a), 1);
    center().removeObserver(&b, "kMoreGameLoadSucceed");
    calls_.clear();
    center().post("kMoreGameLoadSucceed");
    EXPECT_EQ(calls_, "");
    EXPECT_EQ(center().observerCount(), 1);
    sender->release();
    other->release();
}

TEST_F(NotificationCenterTest, ChangesDuringAPost) {
    int a, b, c, late;
    center().addObserver(&a, "n", [&](Ref*) {
        calls_ += "a";
        center().removeObserver(&b, "n");
        center().addObserver(&late, "n", [&](Ref*) { calls_ += "L"; });
    });
    center().addObserver(&b, "n", [&](Ref*) { calls_ += "b"; });
    center().addObserver(&c, "n", [&](Ref*) {
        calls_ += "c";
        center().removeAllObservers(&c);  // removing itself is safe
    });
    center().post("n");
    EXPECT_EQ(calls_, "ac");
    calls_.clear();
    // c removed itself in the first post, and late, added during that post, is called only from
    // this one on.
    center().post("n");
    EXPECT_EQ(calls_, "aL");
}

TEST(UrlOpenerTest, OnlyHttpAndHttpsAreOpened) {
    UrlOpener& opener = UrlOpener::getInstance();
    opener.resetForTests();
    EXPECT_TRUE(opener.open("https://www.example.com/privacy.html"));
    EXPECT_TRUE(opener.open("HTTP://example.com"));
    for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "https://", "-https://x",
                            "https://x/a b", "https://x/\n--flag", "example.com"}) {
        EXPECT_FALSE(opener.open(bad)) << bad;
    }
    EXPECT_EQ(opener.openedUrls(),
              (std::vector<std::string>{"https://www.example.com/privacy.html", "HTTP://example.com"}));

    // A well-formed URL still yields false when the launcher reports failure.
    opener.setLauncher([](const std::string&) { return false; });
    EXPECT_FALSE(opener.open("https://x"));
    opener.resetForTests();
}

}  // namespace
}  // namespace engine
