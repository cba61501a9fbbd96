/*
 * Checks the client's own rules without a network: which URLs it accepts, its time and size
 * limits, redirects, delivery and shutdown. A request passes through send to a fake backend with
 * prepared answers, whose clock moves only when tick() is called. A finished answer goes into a
 * queue, and a later tick runs the callback that copies it into responses_. As the test drives
 * both clock and queue, it can tell an answer's arrival from its delivery, and seconds pass
 * without waiting.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/net/FakeHttpBackend.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// A client on the fake backend with a main-thread queue the test runs by hand:
/// tick() first runs what was queued before it, as the engine's queue does,
/// then drives the backend's clock.
class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Needs no lock, unlike a queue for a backend with threads: the fake backend works inside
        // the calls made by the test.
        client_.setPoster([this](HttpClient::Task t) { queue_.push_back(std::move(t)); });
        LogSink::instance().clear();
    }
    void TearDown() override {
        // The shutdown comes first, so that tasks drained afterwards start no new hop. Tasks may
        // post others, hence the loop until the queue is empty.
        client_.shutdown();
        while (!queue_.empty()) tick();
    }
    // The cast relies on the client starting out with the fake backend, which this fixture does
    // not replace.
    FakeHttpBackend& fake() { return static_cast<FakeHttpBackend&>(client_.backend()); }
    void tick(double dt = 1.0 / 60) {
        std::vector<HttpClient::Task> now;
        // Tasks posted while these run go into the emptied queue_ and wait for the next tick.
        // Appending to the vector being walked could invalidate the loop's iterators.
        now.swap(queue_);
        for (auto& t : now) t();
        client_.update(dt);
    }
    HttpRequest* request(const std::string& url, const std::string& tag = "Get_MoreGame") {
        HttpRequest* r = new HttpRequest;  // count 1, released by the test
        r->setUrl(url);
        r->setTag(tag);
        r->setCallback([this](HttpClient* c, HttpResponse* resp) {
            EXPECT_EQ(c, &client_);
            // Copies every value, so the tests can read them after the callback has returned
            // without keeping the response.
            responses_.push_back({resp->getTag(), resp->succeeded(), resp->getStatusCode(),
                                  resp->getErrorText(),
                                  std::string(resp->getBody().begin(), resp->getBody().end())});
        });
        return r;
    }
    struct Got {
        std::string tag;
        bool ok;
        int status;
        std::string error;
        std::string body;
    };

    /// The response for a tag (an empty one when none came).
    Got got(const std::string& tag) const {
        // The first match wins, so tests that send several requests at once give each its own tag.
        for (const Got& g : responses_) {
            if (g.tag == tag) return g;
        }
        // Status -1 and this error text match no expected answer, so a missing response shows up
        // as a failed comparison.
        return Got{"", false, -1, "no response", ""};
    }

    HttpClient client_;
    std::vector<HttpClient::Task> queue_;
    std::vector<Got> responses_;
};

TEST_F(HttpClientTest, CallbackOnALaterTickAfterTheDelay) {
    fake().setAnswer("https://example.com/feed", FakeHttpBackend::reply(200, "{\"games\":[]}", 0.5));
    client_.setConnectTimeout(30);
    HttpRequest* r = request("https://example.com/feed");
    client_.send(r);
    r->release();  // the client keeps its own reference
    EXPECT_TRUE(responses_.empty()) << "never inside send";
    ASSERT_EQ(fake().requests().size(), 1u);
    EXPECT_EQ(fake().requests()[0].tag, "Get_MoreGame");
    EXPECT_DOUBLE_EQ(fake().requests()[0].connectTimeout, 30);
    // Only the connect limit was set above, so 60 is the client's default read limit.
    EXPECT_DOUBLE_EQ(fake().requests()[0].readTimeout, 60);

    // At 1/60 s per tick the delay of 0.5 s takes 30 ticks: after 29 the answer is still on its
    // way, the 30th receives it, and the 31st runs the callback.
    for (int i = 0; i < 29; ++i) tick();
    EXPECT_TRUE(responses_.empty());
    tick();  // the answer arrives and goes to the queue
    EXPECT_TRUE(responses_.empty());
    tick();
    ASSERT_EQ(responses_.size(), 1u);
    EXPECT_TRUE(responses_[0].ok);
    EXPECT_EQ(responses_[0].status, 200);
    EXPECT_EQ(responses_[0].body, "{\"games\":[]}");
    EXPECT_EQ(responses_[0].tag, "Get_MoreGame");
}

TEST_F(HttpClientTest, FailuresWithTheirReasons) {
    // The cap is inclusive: the four bytes of /exact pass, while the five of /big do not.
    client_.setMaxResponseBytes(4);
    client_.setReadTimeout(2);
    fake().setAnswer("https://h/big", FakeHttpBackend::reply(200, "12345"));
    fake().setAnswer("https://h/exact", FakeHttpBackend::reply(200, "1234"));
    fake().setAnswer("https://h/slow", FakeHttpBackend::reply(200, "x", 5.0));
    fake().setAnswer("https://h/404", FakeHttpBackend::reply(404, "no"));
    fake().setAnswer("https://h/err", FakeHttpBackend::failure("certificate verify failed"));
    struct Case {
        std::string url;
        bool ok;
        std::string error;
    } cases[] = {
        {"http://h/plain", false, "unsupported url"},
        {"", false, "unsupported url"},
        {"ftp://h/x", false, "unsupported url"},
        {"https:///nohost", false, "unsupported url"},
        {"https://h/big", false, "response too large"},
        {"https://h/exact", true, ""},
        {"https://h/slow", false, "timeout"},
        {"https://h/404", false, "http status 404"},
        {"https://h/err", false, "certificate verify failed"},
        {"https://h/unknown", false, "connection failed"},
    };
    for (const Case& c : cases) {
        // The URL doubles as the tag, which lets got() find the answer for each case.
        HttpRequest* r = request(c.url, c.url);
        client_.send(r);
        r->release();
    }
    // Four of the ten cases fail the URL check and do not reach the backend; the unknown host is a
    // valid URL and does.
    EXPECT_EQ(fake().requests().size(), 6u) << "refused URLs cause no traffic";
    // Even a refusal known at once goes through the queue, so a caller need not expect its
    // callback inside send.
    EXPECT_TRUE(responses_.empty());
    // 200 ticks are about 3.3 s: past the read limit of 2 s but short of the 5 s that /slow needs,
    // so its error can only be the timeout.
    for (int i = 0; i < 200; ++i) tick();
    ASSERT_EQ(responses_.size(), std::size(cases));
    for (const Case& c : cases) {
        EXPECT_EQ(got(c.url).ok, c.ok) << c.url;
        EXPECT_EQ(got(c.url).error, c.error) << c.url;
        if (!c.ok) {
            // A failed response has an empty body, even for the 404, whose answer did carry one.
            EXPECT_EQ(got(c.url).body, "") << c.url;
        }
    }
}

TEST_F(HttpClientTest, ARequestsOwnCapOnlyLowersTheClients) {
    client_.setMaxResponseBytes(6);
    fake().setAnswer("https://h/five", FakeHttpBackend::reply(200, "12345"));
    fake().setAnswer("https://h/seven", FakeHttpBackend::reply(200, "1234567"));
    // The limit sent is the smaller of the two caps, with 0 meaning that the request has none of
    // its own: 4 and 6 give 4, 100 and 6 give 6, 0 and 6 give 6.
    struct Case {
        std::string url;
        std::size_t ownCap;
        std::size_t sentCap;
        std::string error;
    } cases[] = {
        {"https://h/five", 4, 4, "response too large"},
        {"https://h/five", 5, 5, ""},
        {"https://h/seven", 100, 6, "response too large"},  // never above the client's
        {"https://h/five", 0, 6, ""},
    };
    for (const Case& c : cases) {
        // The cases share one tag and repeat a URL, so an answer left from the last round could be
        // mistaken for this one's.
        responses_.clear();
        HttpRequest* r = request(c.url);
        r->setMaxResponseBytes(c.ownCap);
        client_.send(r);
        r->release();
        for (int i = 0; i < 3; ++i) tick();
        EXPECT_EQ(fake().requests().back().maxBytes, c.sentCap) << c.ownCap;
        ASSERT_EQ(responses_.size(), 1u);
        EXPECT_EQ(responses_[0].error, c.error) << c.ownCap;
    }
}

TEST_F(HttpClientTest, RedirectsHttpsOnlyAndAtMostFive) {
    fake().setAnswer("https://a/start", FakeHttpBackend::redirect(302, "/hop1"));
    fake().setAnswer("https://a/hop1", FakeHttpBackend::redirect(301, "https://b/final"));
    fake().setAnswer("https://b/final", FakeHttpBackend::reply(200, "done"));
    fake().setAnswer("https://a/down", FakeHttpBackend::redirect(302, "http://a/plain"));
    // 0 to 5 each redirect to the next, so reaching 6 would take six redirects.
    for (int i = 0; i < 6; ++i) {
        fake().setAnswer("https://c/" + std::to_string(i),
                         FakeHttpBackend::redirect(307, "https://c/" + std::to_string(i + 1)));
    }
    fake().setAnswer("https://c/6", FakeHttpBackend::reply(200, "too far"));
    for (const char* url : {"https://a/start", "https://a/down", "https://c/0"}) {
        HttpRequest* r = request(url, url);
        client_.send(r);
        r->release();
    }
    for (int i = 0; i < 30; ++i) tick();
    ASSERT_EQ(responses_.size(), 3u);
    EXPECT_EQ(got("https://a/start").body, "done");
    EXPECT_EQ(got("https://a/down").error, "unsupported url");
    EXPECT_EQ(got("https://c/0").error, "too many redirects");
    // The longest chain sends last. Its fifth redirect leads to 5, and the sixth is refused
    // without another request.
    EXPECT_EQ(fake().requests().back().url, "https://c/5");
}

TEST_F(HttpClientTest, OneTimeLimitSpansTheRedirects) {
    // Three redirects, then the answer; every hop well under the limit. Ticks of
    // a quarter second keep the clock exact.
    struct Case {
        double hop;
        double limit;
        std::string error;
        std::size_t sent;
    } cases[] = {
        {0.25, 1.25, "", 4},        // the chain fits
        {0.5, 1.25, "timeout", 3},  // the third hop gets the last 0.25 s
        {0.5, 1.0, "timeout", 2},   // no time left for the third hop: not sent
    };
    auto url = [](int i) { return "https://r/" + std::to_string(i); };
    for (const Case& c : cases) {
        responses_.clear();
        // The backend's list goes on growing over the cases, so requests are counted from here.
        const std::size_t before = fake().requests().size();
        // The same URLs are given new answers in each round, now with this case's delay.
        for (int i = 0; i < 3; ++i)
            fake().setAnswer(url(i), FakeHttpBackend::redirect(302, url(i + 1), c.hop));
        fake().setAnswer(url(3), FakeHttpBackend::reply(200, "dish", c.hop));
        client_.setReadTimeout(c.limit);
        HttpRequest* r = request(url(0));
        client_.send(r);
        r->release();
        // Runs half a second past the limit, which leaves ticks for the queued answer to be
        // delivered.
        for (double t = 0; t < c.limit + 0.5; t += 0.25) tick(0.25);
        ASSERT_EQ(responses_.size(), 1u) << c.hop << " " << c.limit << ": answered soon after the limit";
        EXPECT_EQ(responses_[0].error, c.error) << c.hop << " " << c.limit;
        // A timeout reports status 0, although redirects with status 302 had already come in.
        EXPECT_EQ(responses_[0].status, c.error.empty() ? 200 : 0) << c.hop << " " << c.limit;
        EXPECT_EQ(fake().requests().size() - before, c.sent) << c.hop << " " << c.limit;
        // In the first case the fourth request is left 1.25 - 3 × 0.25 = 0.5 s. In the last, the
        // second request gets 1.0 - 0.5 = 0.5 s and uses it up, so the third is not sent.
        EXPECT_DOUBLE_EQ(fake().requests().back().readTimeout, c.limit - double(c.sent - 1) * c.hop)
            << "the last hop had only what was left";
    }
}

TEST_F(HttpClientTest, ShutdownBetweenHopsSendsNoMoreAndCallsNothing) {
    // Taken before the request exists, so an equal count at the end means that it was destroyed.
    const int live = Ref::liveCount();
    fake().setAnswer("https://r/0", FakeHttpBackend::redirect(302, "/1", 0.25));
    fake().setAnswer("https://r/1", FakeHttpBackend::reply(200, "dish"));
    HttpRequest* r = request("https://r/0");
    client_.send(r);
    r->release();
    tick(0.25);  // the redirect has come; the next hop waits in the queue
    ASSERT_EQ(queue_.size(), 1u);
    client_.shutdown();
    // The first of these ticks runs the queued hop, which has to notice the shutdown and send
    // nothing.
    for (int i = 0; i < 4; ++i) tick(0.25);
    EXPECT_EQ(fake().requests().size(), 1u) << "no hop after the end";
    EXPECT_TRUE(responses_.empty());
    EXPECT_EQ(Ref::liveCount(), live);
}

TEST_F(HttpClientTest, NoCallbackAfterShutdownAndNothingLeaks) {
    int live = Ref::liveCount();
    fake().setAnswer("https://h/x", FakeHttpBackend::reply(200, "x", 1.0));
    // The two requests are caught by the shutdown at different stages: a is waiting in the
    // backend, while b has been refused and its answer is already queued.
    HttpRequest* a = request("https://h/x");
    HttpRequest* b = request("http://h/refused");
    client_.send(a);
    client_.send(b);
    a->release();
    b->release();
    // TearDown calls shutdown again, so a second call has to be harmless.
    client_.shutdown();
    for (int i = 0; i < 120; ++i) tick();
    EXPECT_TRUE(responses_.empty());
    EXPECT_EQ(Ref::liveCount(), live) << "requests released without callbacks";

    HttpRequest* c = request("https://h/x");
    client_.send(c);
    c->release();
    // After the shutdown a send leaves a line in the log, and the request is released as usual.
    EXPECT_TRUE(LogSink::instance().contains("http: send failed"));
}

TEST_F(HttpClientTest, TasksWaitForAPoster) {
    // A client of its own is needed, because SetUp has already given the fixture's client a
    // poster.
    HttpClient other;
    HttpRequest* r = new HttpRequest;
    r->setUrl("http://refused");
    int called = 0;
    r->setCallback([&](HttpClient*, HttpResponse*) { ++called; });
    // A refused URL produces its answer at once, with no backend involved. With no poster yet, the
    // client has to hold on to the task.
    other.send(r);
    r->release();
    EXPECT_EQ(called, 0);
    std::vector<HttpClient::Task> queue;
    other.setPoster([&](HttpClient::Task t) { queue.push_back(std::move(t)); });
    // Setting the poster hands over the held task immediately but does not run it; the callback
    // comes when the queue's owner calls it.
    ASSERT_EQ(queue.size(), 1u);
    queue[0]();
    EXPECT_EQ(called, 1);
}

}  // namespace
}  // namespace engine
