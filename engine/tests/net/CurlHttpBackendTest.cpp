// The HTTP client on its real backend, against a local HTTPS server that each
// test starts itself: answers, redirects, time limits, the size cap, refused
// certificates, a server gone, and cancelling at shutdown. Callbacks come on
// the thread that runs the client's queue (here the test's own).

#include "engine/net/CurlHttpBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/testing/TlsTestServer.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Server = TlsTestServer;

// The backend's answers reach the poster while the test's thread sleeps or ticks, so the queue is
// shared between threads and needs the mutex. Tasks themselves run only in tick(), on the thread
// that calls it.
class CurlHttpBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_.setPoster([this](HttpClient::Task t) {
            std::lock_guard<std::mutex> lock(mutex_);
            queue_.push_back(std::move(t));
        });
        // Handing over the test server's trust data lets certificate checks stay switched on,
        // which the refusal test depends on.
        client_.setBackend(std::make_unique<CurlHttpBackend>(CurlHttpBackend::Options{Server::trustedPem()}));
    }
    void TearDown() override {
        client_.shutdown();
        // Tasks queued before the shutdown still get their turn, so that what they hold is let go
        // before the members are destroyed.
        tick();
    }

    /// Runs what the client queued, as the engine's main loop does once a frame.
    void tick() {
        std::vector<HttpClient::Task> now;
        {
            // The lock covers the swap alone. A task may post another one, and the poster would
            // then lock the same non-recursive mutex on this thread and hang. What is posted
            // meanwhile waits for the next tick.
            std::lock_guard<std::mutex> lock(mutex_);
            now.swap(queue_);
        }
        for (auto& t : now) t();
    }

    // done tells an answer that reports failure from no answer at all; in both cases ok is false.
    struct Got {
        bool done = false;
        bool ok = false;
        int status = 0;
        std::string error;
        std::string body;
        std::thread::id thread;
    };

    /// Sends a GET and ticks until its answer arrives (at most 10 s); also
    /// gives the seconds it took.
    Got get(const std::string& url, double* seconds = nullptr, std::size_t cap = 0) {
        Got got;
        auto* r = new HttpRequest;
        r->setUrl(url);
        // A cap of 0 sets no limit for this request and leaves the client's own in force.
        r->setMaxResponseBytes(cap);
        r->setCallback([&got](HttpClient*, HttpResponse* response) {
            got = {true,
                   response->succeeded(),
                   response->getStatusCode(),
                   response->getErrorText(),
                   std::string(response->getBody().begin(), response->getBody().end()),
                   std::this_thread::get_id()};
        });
        const Clock::time_point begin = Clock::now();
        client_.send(r);
        // Gives up the reference that came with new; the client holds its own while the request is
        // under way.
        r->release();
        EXPECT_FALSE(got.done) << "never inside send";
        while (!got.done && Clock::now() - begin < std::chrono::seconds(10)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            tick();
        }
        if (seconds) *seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        return got;
    }

    static bool startsWith(const std::string& text, const std::string& start) {
        return text.rfind(start, 0) == 0;
    }

    // Declared first and so destroyed last, after the mutex and the queue that its poster uses.
    // That is why TearDown has to shut the client down while they still exist.
    HttpClient client_;
    std::mutex mutex_;
    std::vector<HttpClient::Task> queue_;
};

TEST_F(CurlHttpBackendTest, AnAnswerComesBackOnTheClientsThread) {
    Server server;
    ASSERT_TRUE(server.listening());
    server.route("/feed.json", Server::Route::answer(200, "{\"apps\":[]}"));
    const Got got = get(server.url("/feed.json"));
    ASSERT_TRUE(got.done);
    EXPECT_TRUE(got.ok) << got.error;
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "{\"apps\":[]}");
    EXPECT_EQ(got.thread, std::this_thread::get_id());

    const Got missing = get(server.url("/nothing"));
    // An answer with status 404 did arrive, yet it is reported as an error whose text carries the
    // status.
    EXPECT_EQ(missing.error, "http status 404");
}

TEST_F(CurlHttpBackendTest, RedirectsAreFollowedOverHttpsOnlyAndAtMostFive) {
    Server server;
    server.route("/moved", Server::Route::redirect(302, "/feed.json"));
    server.route("/feed.json", Server::Route::answer(200, "here"));
    server.route("/to-http", Server::Route::redirect(
                                 302, "http://127.0.0.1:" + std::to_string(server.port()) + "/feed.json"));
    // /hop0 to /hop5 each redirect to the next. Five redirects lead as far as /hop5, whose own
    // redirect would be the sixth and is refused, so /hop6 is not asked for.
    for (int i = 0; i < 6; ++i)
        server.route("/hop" + std::to_string(i),
                     Server::Route::redirect(301, "/hop" + std::to_string(i + 1)));
    server.route("/hop6", Server::Route::answer(200, "too far"));

    EXPECT_EQ(get(server.url("/moved")).body, "here");
    EXPECT_EQ(server.hits("/feed.json"), 1);

    EXPECT_EQ(get(server.url("/to-http")).error, "unsupported url");
    // The one hit comes from /moved above, so the count must not rise here.
    EXPECT_EQ(server.hits("/feed.json"), 1) << "nothing asked over http";

    EXPECT_EQ(get(server.url("/hop0")).error, "too many redirects");
    EXPECT_EQ(server.hits("/hop5"), 1);
    EXPECT_EQ(server.hits("/hop6"), 0);
}

TEST_F(CurlHttpBackendTest, ASlowServerIsTimedOutByTheTotalLimit) {
    Server server;
    server.route("/slow", Server::Route::stream(Server::Behaviour::Trickle));
    client_.setReadTimeout(0.5);
    double seconds = 0;
    const Got got = get(server.url("/slow"), &seconds);
    EXPECT_EQ(got.error, "timeout");
    // Because data kept arriving, a limit on silence alone would not have ended this transfer; the
    // limit has to cover the whole of it.
    EXPECT_GT(server.streamedBytes(), 0u) << "the server kept sending";
    // The lower bound leaves a little room for timer rounding. The upper one allows for a busy
    // machine but stays well below the 10 s after which get() gives up.
    EXPECT_GE(seconds, 0.45);
    EXPECT_LT(seconds, 5.0);
}

TEST_F(CurlHttpBackendTest, SlowRedirectsShareOneTotalLimit) {
    Server server;
    server.route("/late", Server::Route::lateRedirect(302, "/feed.json"));
    server.route("/again", Server::Route::lateRedirect(302, "/again"));
    server.route("/feed.json", Server::Route::answer(200, "here"));
    // The limit leaves ample room for one late redirect, so the delay alone is shown to do no harm
    // before the limit is tightened.
    client_.setReadTimeout(2);
    EXPECT_EQ(get(server.url("/late")).body, "here") << "a chain under the limit arrives";

    // Each hop is well under the limit; the chain is not.
    static_assert(3 * Server::kLateMs > 300, "at most three hops fit into the limit");
    client_.setReadTimeout(0.3);
    // /again redirects to itself. If every hop started a fresh limit, the chain would end with
    // "too many redirects" instead.
    EXPECT_EQ(get(server.url("/again")).error, "timeout");
    // Three late answers together take more than 300 ms, so the third cannot arrive in time and no
    // fourth request may follow.
    EXPECT_LE(server.hits("/again"), 3) << "no hop once the limit is spent";
}

TEST_F(CurlHttpBackendTest, AHandshakeNeverAnsweredIsTimedOutByTheConnectLimit) {
    Server server;
    // The server listens but does not complete the TLS handshake, so the connect limit has to
    // include the handshake and not just the TCP connection.
    server.holdHandshakes(true);
    client_.setConnectTimeout(0.3);
    // Set far above the connect limit, so that the time taken shows which of the two ended the
    // request.
    client_.setReadTimeout(8);
    double seconds = 0;
    EXPECT_EQ(get(server.url("/feed.json"), &seconds).error, "timeout");
    EXPECT_GE(seconds, 0.25);
    EXPECT_LT(seconds, 5.0) << "the connect limit, not the total one";
    EXPECT_EQ(server.hits("/feed.json"), 0);
}

TEST_F(CurlHttpBackendTest, AnEndlessBodyIsCutAtTheCap) {
    Server server;
    server.route("/endless", Server::Route::stream(Server::Behaviour::Endless));
    server.route("/declared", Server::Route::answer(200, std::string(70000, 'y')));
    client_.setReadTimeout(8);
    double seconds = 0;
    const Got endless = get(server.url("/endless"), &seconds, 64 * 1024);
    EXPECT_EQ(endless.error, "response too large");
    // What had been received before the cut is not passed on as a partial body.
    EXPECT_TRUE(endless.body.empty());
    EXPECT_LT(seconds, 5.0) << "cut while receiving, not at the time limit";

    // This body has a definite end, but its 70000 bytes exceed the 65536 allowed.
    EXPECT_EQ(get(server.url("/declared"), nullptr, 64 * 1024).error, "response too large");
    // The cap is inclusive: a body of exactly 70000 bytes passes a cap of 70000.
    EXPECT_TRUE(get(server.url("/declared"), nullptr, 70000).ok);
}

TEST_F(CurlHttpBackendTest, AWrongCertificateIsRefused) {
    for (Server::Certificate certificate : {Server::Certificate::Untrusted, Server::Certificate::OtherHost}) {
        Server server(certificate);
        server.route("/feed.json", Server::Route::answer(200, "secret"));
        const Got got = get(server.url("/feed.json"));
        // Only the start is compared, so the rest of the text may differ between the two
        // certificates.
        EXPECT_TRUE(startsWith(got.error, "certificate refused")) << got.error;
        EXPECT_TRUE(got.body.empty());
        // The refusal comes during the handshake, before the request and its path are sent.
        EXPECT_EQ(server.hits("/feed.json"), 0) << got.error;
    }
}

TEST_F(CurlHttpBackendTest, AServerGoneFailsTheConnection) {
    std::string url;
    {
        Server server;
        // The server ends with this block while the URL keeps its port, so the request below goes
        // to a port that the server has given up.
        url = server.url("/feed.json");
    }
    EXPECT_EQ(get(url).error, "connection failed");
}

TEST_F(CurlHttpBackendTest, ShutdownCancelsWhatIsInFlightWithoutACallback) {
    Server server;
    server.route("/slow", Server::Route::stream(Server::Behaviour::Trickle));
    int calls = 0;
    auto* r = new HttpRequest;
    r->setUrl(server.url("/slow"));
    r->setCallback([&calls](HttpClient*, HttpResponse*) { ++calls; });
    // Taken while the request exists, so the count after the shutdown must be exactly one lower.
    const int live = Ref::liveCount();
    client_.send(r);
    r->release();
    // Waits up to 5 s, 2500 times 2 ms, until the server has seen the request. A shutdown before
    // that could meet a transfer that has not really begun.
    for (int i = 0; i < 2500 && server.hits("/slow") == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(server.hits("/slow"), 1);
    const Clock::time_point begin = Clock::now();
    client_.shutdown();
    // The slow stream would otherwise run on until the time limit, so a quick return shows that
    // shutdown stops the transfer and does not wait for it.
    EXPECT_LT(Clock::now() - begin, std::chrono::seconds(2));
    // A callback posted in spite of the shutdown would run here and be counted.
    tick();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Ref::liveCount(), live - 1) << "the request was let go";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(CurlHttpBackend, ItselfRefusesPlainHttp) {
    TlsTestServer server;
    // Used without a client, because the client refuses such a URL before the backend sees it, and
    // the backend's own check would go untested.
    CurlHttpBackend backend;
    HttpTransfer transfer{"http://127.0.0.1:" + std::to_string(server.port()) + "/", "plain", 2, 2, 100};
    std::mutex mutex;
    // Differs from the expected text, so the test fails if no result comes.
    std::string error = "none";
    bool done = false;
    backend.start(transfer, [&](HttpResult result) {
        std::lock_guard<std::mutex> lock(mutex);
        error = result.error;
        done = true;
    });
    for (int i = 0; i < 2500; ++i) {
        {
            // The lock is released before the sleep; held through it, it would keep the callback
            // from storing its result.
            std::lock_guard<std::mutex> lock(mutex);
            if (done) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(error, "unsupported url");
}

}  // namespace
}  // namespace engine
