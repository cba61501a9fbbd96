#pragma once
// The real backend, on libcurl: one worker thread, started with the first
// transfer, drives every transfer in flight. https only; the certificate chain
// and the host name are verified; redirects are handed back, not followed (the
// client follows them itself); the connect timeout and the read timeout (the
// limit for the whole transfer) are honoured; a body is cut off as soon as it
// grows past maxBytes. done() runs on the worker thread, or on the thread that
// calls shutdown() for the transfers it cancels.

#include "engine/net/HttpBackend.h"

#include <memory>

namespace engine {

class CurlHttpBackend : public HttpBackend {
  public:
    struct Options {
        /// PEM certificates trusted in place of the system's store. Tests only:
        /// they trust the certificate of their own local server this way.
        std::string trustedPem;
    };

    CurlHttpBackend();
    explicit CurlHttpBackend(Options options);
    /// Cancels what is in flight.
    ~CurlHttpBackend() override;
    CurlHttpBackend(const CurlHttpBackend&) = delete;
    CurlHttpBackend& operator=(const CurlHttpBackend&) = delete;

    /// After shutdown() a transfer is cancelled at once.
    void start(const HttpTransfer& transfer, std::function<void(HttpResult)> done) override;
    /// Nothing to drive: the worker thread keeps its own time.
    void update(double) override {}
    /// The monotonic wall clock libcurl's limits run on.
    double now() const override;
    /// Stops the worker and cancels every transfer in flight; final.
    void shutdown() override;

  private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
