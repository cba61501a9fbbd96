#pragma once
// The HTTP client: GET requests over https only, answers capped in size,
// callbacks always on the main thread at a later tick, never inside send().
//
// The work runs in the backend (off the main thread for a real one); results
// come back through the poster, which hands a task to the main thread's queue
// for the next tick (the engine wires its main-thread queue in). Until a poster
// is set, tasks wait and are handed over when it is. After shutdown() no
// callback runs. Main thread only, apart from what the poster receives.

#include "engine/net/HttpBackend.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <memory>

namespace engine {

class HttpClient {
  public:
    using Task = std::function<void()>;
    using Poster = std::function<void(Task)>;

    static constexpr int kMaxRedirects = 5;

    /// The one client (fake backend by default); never destroyed.
    static HttpClient& getInstance();
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Must be callable from any thread.
    void setPoster(Poster poster);
    void setBackend(std::unique_ptr<HttpBackend> backend);
    HttpBackend& backend() { return *backend_; }

    /// Seconds; defaults 30 and 60. The connect limit holds per connection, the
    /// read limit once for the whole request, redirects included.
    void setConnectTimeout(double seconds) { connectTimeout_ = seconds; }
    double getConnectTimeout() const { return connectTimeout_; }
    void setReadTimeout(double seconds) { readTimeout_ = seconds; }
    double getReadTimeout() const { return readTimeout_; }
    /// Default 2 MiB; a larger body fails with "response too large".
    void setMaxResponseBytes(std::size_t bytes) { maxResponseBytes_ = bytes; }
    std::size_t getMaxResponseBytes() const { return maxResponseBytes_; }

    /// Keeps a reference to the request until its callback has run.
    void send(HttpRequest* request);
    /// Once per tick: drives the backend's clock.
    void update(double dt);
    /// Cancels everything; no callback runs afterwards (director end).
    void shutdown();
    bool isShutDown() const;

    /// Fresh state: not shut down, fake backend, default limits, no poster.
    void resetForTests();

  private:
    struct Shared;
    struct Transfer;
    /// The next hop, with what is left of the request's time.
    void start(const std::shared_ptr<Transfer>& transfer);
    /// The answer from the main thread's queue, without any traffic.
    void answerLater(const std::shared_ptr<Transfer>& transfer, HttpResult result);
    /// On the main thread: the callback, unless shut down; drops the reference.
    static void deliver(const std::shared_ptr<Shared>& shared, const std::shared_ptr<Transfer>& transfer,
                        HttpResult result);
    static void post(const std::shared_ptr<Shared>& shared, Task task);

    std::shared_ptr<Shared> shared_;
    std::unique_ptr<HttpBackend> backend_;
    double connectTimeout_ = 30;
    double readTimeout_ = 60;
    std::size_t maxResponseBytes_ = 2u * 1024 * 1024;
};

}  // namespace engine
