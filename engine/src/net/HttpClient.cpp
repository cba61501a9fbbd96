/*
 * Sends HTTPS requests through an exchangeable backend and reports each outcome through the
 * request's callback. send() retains the request and start() hands it to the backend, whose answer
 * may come on any thread and is posted as a task through the poster. That task either follows a
 * redirect by calling start() again or ends in deliver(), which runs the callback and drops the
 * request. Tasks hold the Shared block rather than the client, and its shutDown flag tells late
 * ones to do nothing but release.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/net/FakeHttpBackend.h"
#include "engine/net/Url.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace engine {

// What posted tasks and backend callbacks share with the client: they may
// outlive a shutdown, and tasks may arrive before a poster is set.
struct HttpClient::Shared {
    std::mutex mutex;
    Poster poster;
    std::vector<Task> waiting;  // posted before a poster was set
    std::atomic<bool> shutDown{false};
    // Null once the client is destroyed; tasks check shutDown before they use it.
    HttpClient* client;
};

// One request in flight, across its redirects.
struct HttpClient::Transfer {
    HttpRequest* request;  // retained until the callback has run or been dropped
    // The url and readTimeout in here are rewritten for each hop.
    HttpTransfer settings;
    Url url;
    int redirects = 0;
    // One deadline covers all hops, so redirects cannot stretch the total time.
    double deadline = 0;  // on the backend's clock
};

namespace {

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

HttpClient& HttpClient::getInstance() {
    // Allocated and never deleted, so it stays usable during static destruction.
    static HttpClient* instance = new HttpClient;
    return *instance;
}

// Until setBackend() is called, requests go to a FakeHttpBackend.
HttpClient::HttpClient()
    : shared_(std::make_shared<Shared>()), backend_(std::make_unique<FakeHttpBackend>()) {
    shared_->client = this;
}

HttpClient::~HttpClient() {
    // Must come first: it sets shutDown, which keeps late tasks away from the client pointer
    // cleared next.
    shutdown();
    shared_->client = nullptr;
}

void HttpClient::resetForTests() {
    shutdown();
    // Tasks from before the reset keep the old block, whose shutDown stays set, so they release
    // their requests without calling back.
    shared_ = std::make_shared<Shared>();
    shared_->client = this;
    backend_ = std::make_unique<FakeHttpBackend>();
    connectTimeout_ = 30;
    readTimeout_ = 60;
    maxResponseBytes_ = 2u * 1024 * 1024;
}

void HttpClient::setPoster(Poster poster) {
    std::vector<Task> waiting;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->poster = poster;
        // Taken out under the lock but posted after it is released: a poster may run a task at
        // once, and that task may call post(), which locks the same mutex.
        waiting.swap(shared_->waiting);
    }
    if (!poster) {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->waiting = std::move(waiting);
        return;
    }
    for (Task& task : waiting) poster(std::move(task));
}

// The old backend is shut down before it is replaced. The new one must not be null, as its users
// do not check.
void HttpClient::setBackend(std::unique_ptr<HttpBackend> backend) {
    backend_->shutdown();
    backend_ = std::move(backend);
}

bool HttpClient::isShutDown() const {
    return shared_->shutDown;
}

void HttpClient::post(const std::shared_ptr<Shared>& shared, Task task) {
    Poster poster;
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        if (!shared->poster) {
            shared->waiting.push_back(std::move(task));
            return;
        }
        // Copied so that the poster runs without the lock held.
        poster = shared->poster;
    }
    poster(std::move(task));
}

// A null request is ignored. After a shutdown the request is only logged, and its callback does
// not run.
void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    if (isShutDown()) {
        warn("http: send failed: %s (client shut down)", logExcerpt(request->getUrl()).c_str());
        return;
    }
    // Balanced by the release() on either path of deliver(), so each transfer must end there once.
    request->retain();
    auto transfer = std::make_shared<Transfer>();
    transfer->request = request;
    const std::size_t ownCap = request->getMaxResponseBytes();
    transfer->settings = {request->getUrl(), request->getTag(), connectTimeout_, readTimeout_,
                          ownCap ? std::min(ownCap, maxResponseBytes_) : maxResponseBytes_};
    if (!Url::parse(request->getUrl(), transfer->url) || transfer->url.scheme != "https") {
        answerLater(transfer, HttpResult{"unsupported url", 0, "", {}});
        return;
    }
    transfer->deadline = backend_->now() + readTimeout_;
    start(transfer);
}

void HttpClient::answerLater(const std::shared_ptr<Transfer>& transfer, HttpResult result) {
    // Never from inside send(): through the queue, as any answer.
    std::shared_ptr<Shared> shared = shared_;
    post(shared, [shared, transfer, result = std::move(result)]() mutable {
        deliver(shared, transfer, std::move(result));
    });
}

// Used for the first hop and for each redirect. A hop gets only the time that is left: with a read
// timeout of 60, a first hop that took 45 leaves 15 for the second.
void HttpClient::start(const std::shared_ptr<Transfer>& transfer) {
    const double left = transfer->deadline - backend_->now();
    if (left <= 0) {
        // Timed out as a single slow answer is.
        answerLater(transfer, HttpResult{"timeout", 0, "", {}});
        return;
    }
    transfer->settings.readTimeout = left;
    std::shared_ptr<Shared> shared = shared_;
    backend_->start(transfer->settings, [shared, transfer](HttpResult result) {
        // Any thread: move on to the main thread before touching anything.
        post(shared, [shared, transfer, result = std::move(result)]() mutable {
            // shutDown is tested first because the branch below uses the client. A redirect status
            // without a Location goes on to deliver() and fails there as an HTTP status.
            if (!shared->shutDown && result.error.empty() && isRedirect(result.status) &&
                !result.location.empty()) {
                Url next;
                // A relative location is resolved against the current hop, not the first URL, and
                // each hop must again be https.
                if (!Url::resolve(transfer->url, result.location, next) || next.scheme != "https") {
                    result = HttpResult{"unsupported url", result.status, "", {}};
                } else if (transfer->redirects >= kMaxRedirects) {
                    result = HttpResult{"too many redirects", result.status, "", {}};
                } else {
                    transfer->redirects++;
                    transfer->url = next;
                    transfer->settings.url = next.toString();
                    shared->client->start(transfer);
                    return;
                }
            }
            deliver(shared, transfer, std::move(result));
        });
    });
}

void HttpClient::deliver(const std::shared_ptr<Shared>& shared, const std::shared_ptr<Transfer>& transfer,
                         HttpResult result) {
    HttpRequest* request = transfer->request;
    // The request still has to be released, but no callback runs after a shutdown.
    if (shared->shutDown) {
        request->release();
        return;
    }
    // Checked again because a backend may not enforce the cap; FakeHttpBackend does not.
    if (result.error.empty() && result.body.size() > transfer->settings.maxBytes) {
        result = HttpResult{"response too large", result.status, "", {}};
    }
    // A status outside 200 to 299 is a failure even when the transfer worked: 404 gives the error
    // "http status 404" and an empty body.
    bool ok = result.error.empty() && result.status >= 200 && result.status < 300;
    std::string error = result.error;
    if (error.empty() && !ok) error = "http status " + std::to_string(result.status);
    if (!ok) warn("http: request failed: %s (%s)", logExcerpt(transfer->settings.url).c_str(), error.c_str());

    auto* response = new HttpResponse(request, ok, result.status, error,
                                      ok ? std::move(result.body) : std::vector<std::uint8_t>());
    if (request->getCallback()) request->getCallback()(shared->client, response);
    // The client gives up its reference right after the callback, so a callback that keeps the
    // response must retain it.
    response->release();
    request->release();
}

void HttpClient::update(double dt) {
    backend_->update(dt);
}

void HttpClient::shutdown() {
    // Set before the backend stops, so the cancelled answers it produces only release their
    // requests.
    shared_->shutDown = true;
    backend_->shutdown();
}

}  // namespace engine
