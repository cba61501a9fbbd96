#pragma once
// What the HTTP client drives: one transfer at a time per start() call, with
// no redirects followed (the client follows them itself, https only). A real
// backend verifies certificates, honours the timeouts and stops reading past
// maxBytes. done() may run on any thread and must run exactly once per start,
// also when shutdown() cancels the transfer.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpTransfer {
    std::string url;
    std::string tag;
    double connectTimeout = 30;
    /// What is left of the whole request's limit (it spans its redirects).
    double readTimeout = 60;
    std::size_t maxBytes = 0;
};

struct HttpResult {
    /// "" when an answer arrived; else why not ("timeout", "cancelled", ...).
    std::string error;
    int status = 0;
    /// The Location header of a redirect.
    std::string location;
    std::vector<std::uint8_t> body;
};

class HttpBackend {
  public:
    virtual ~HttpBackend() = default;
    virtual void start(const HttpTransfer& transfer, std::function<void(HttpResult)> done) = 0;
    /// Called once per tick on the main thread (the fake's clock).
    virtual void update(double dt) = 0;
    /// Seconds on the clock the time limits run on (main thread).
    virtual double now() const = 0;
    /// Cancels every transfer in flight.
    virtual void shutdown() = 0;
};

}  // namespace engine
