#pragma once
// The test backend: canned answers per URL, delivered after their delay on the
// manual clock (update), and a record of every transfer started. A URL without
// an answer fails with "connection failed"; an answer slower than the read
// timeout fails with "timeout" once that time has passed.

#include "engine/net/HttpBackend.h"

#include <map>

namespace engine {

class FakeHttpBackend : public HttpBackend {
  public:
    struct Answer {
        int status = 200;
        std::string body;
        double delay = 0;
        /// Set for a transport failure instead of an answer.
        std::string error;
        /// For redirects.
        std::string location;
    };

    static Answer reply(int status, std::string body, double delay = 0) {
        return {status, std::move(body), delay, "", ""};
    }
    static Answer failure(std::string error, double delay = 0) {
        return {0, "", delay, std::move(error), ""};
    }
    static Answer redirect(int status, std::string location, double delay = 0) {
        return {status, "", delay, "", std::move(location)};
    }

    void setAnswer(const std::string& url, Answer answer) { answers_[url] = std::move(answer); }
    const std::vector<HttpTransfer>& requests() const { return requests_; }
    std::size_t inFlight() const { return pending_.size(); }

    void start(const HttpTransfer& transfer, std::function<void(HttpResult)> done) override;
    void update(double dt) override;
    double now() const override { return now_; }
    void shutdown() override;

  private:
    struct Pending {
        double due;
        HttpResult result;
        std::function<void(HttpResult)> done;
    };
    std::map<std::string, Answer> answers_;
    std::vector<HttpTransfer> requests_;
    std::vector<Pending> pending_;
    double now_ = 0;
};

}  // namespace engine
