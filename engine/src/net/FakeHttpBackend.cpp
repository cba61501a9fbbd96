/*
 * Answers transfers from a table keyed by exact URL, on a clock that update() moves forward.
 * start() records the request and queues its outcome; update() delivers what is due and shutdown()
 * delivers the rest as cancelled, so done does not run inside start().
 */
#include "engine/net/FakeHttpBackend.h"

namespace engine {

void FakeHttpBackend::start(const HttpTransfer& transfer, std::function<void(HttpResult)> done) {
    requests_.push_back(transfer);
    Pending p{now_, {}, std::move(done)};
    auto it = answers_.find(transfer.url);
    if (it == answers_.end()) {
        // An unknown URL is due at once, which means at the next update().
        p.result.error = "connection failed";
    } else if (it->second.delay > transfer.readTimeout) {
        // A delay of 90 against a read timeout of 60 fails at 60; a delay equal to the timeout
        // still answers.
        p.due = now_ + transfer.readTimeout;
        p.result.error = "timeout";
    } else {
        const Answer& a = it->second;
        p.due = now_ + a.delay;
        p.result.error = a.error;
        if (a.error.empty()) {
            p.result.status = a.status;
            p.result.location = a.location;
            p.result.body.assign(a.body.begin(), a.body.end());
        }
    }
    pending_.push_back(std::move(p));
}

void FakeHttpBackend::update(double dt) {
    now_ += dt;
    // done() may start new transfers: take the due ones out first.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // The slack absorbs rounding: ten steps of 0.1 add up to slightly less than 1.0 but must
        // still reach it.
        if (it->due <= now_ + 1e-9) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due) p.done(std::move(p.result));
}

void FakeHttpBackend::shutdown() {
    std::vector<Pending> all;
    // Emptied first, so a done that starts a transfer does not change the list being walked.
    all.swap(pending_);
    for (Pending& p : all) p.done(HttpResult{"cancelled", 0, "", {}});
}

}  // namespace engine
