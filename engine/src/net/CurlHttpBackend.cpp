/*
 * Runs HTTPS GET transfers on one worker thread that drives a curl multi handle. start()
 * configures an easy handle and queues it under the mutex; the worker takes the queue over, lets
 * curl work and passes each finished transfer through complete(), resultOf() and finish() to its
 * done callback. shutdown() stops and joins the worker, then answers whatever is left as
 * cancelled. A done callback can therefore run on the worker, on the thread that calls shutdown(),
 * or inside start() when the transfer cannot begin.
 */
#include "engine/net/CurlHttpBackend.h"

#include <curl/curl.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

namespace engine {
namespace {

// One transfer from start() to done(): the easy handle and what it received.
struct Transfer {
    HttpTransfer settings;
    std::function<void(HttpResult)> done;
    CURL* easy = nullptr;
    std::vector<std::uint8_t> body;
    // Set by receive(), so that failure() can tell a write error caused by the cap from any other.
    bool tooLarge = false;
    // curl writes its error text here and also holds a pointer to the whole Transfer, so the
    // object must keep its address while easy lives. Moving the owning unique_ptr between lists is
    // fine.
    char detail[CURL_ERROR_SIZE] = {};
};

// The once flag is shared by all backends in the process, and the constructor comes through here
// before any easy handle is made.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

/// At least 1 ms: curl reads 0 as "no limit".
long milliseconds(double seconds) {
    return std::max(1L, std::lround(seconds * 1000));
}

// The cap is enforced here, while the body arrives: one byte too many ends the transfer.
size_t receive(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // The body never grows past the cap, so the subtraction cannot wrap. With a cap of 10 and 8
    // bytes held, a chunk of 3 exceeds the remaining 2 and is refused whole. Returning 0 for a
    // chunk that has bytes makes curl end with CURLE_WRITE_ERROR.
    if (bytes > transfer->settings.maxBytes - transfer->body.size()) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->body.insert(transfer->body.end(), data, data + bytes);
    return bytes;
}

// The chain stops at the first option curl refuses, and the caller then gives up the transfer;
// finish() frees the easy handle if one was made. Redirects are not followed here but reported
// with their Location, so the caller decides on each hop. CURLOPT_TIMEOUT_MS limits the whole
// transfer, connecting included, not the gap between two reads.
bool configure(Transfer& t, const CurlHttpBackend::Options& options) {
    t.easy = curl_easy_init();
    if (!t.easy) return false;
    CURL* e = t.easy;
    bool ok =
        curl_easy_setopt(e, CURLOPT_URL, t.settings.url.c_str()) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https") == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(t.settings.connectTimeout)) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, milliseconds(t.settings.readTimeout)) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, receive) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.detail) == CURLE_OK;
    // A declared length over the cap is refused before the body comes.
    if (ok && t.settings.maxBytes > 0)
        ok = curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.settings.maxBytes)) == CURLE_OK;
    if (ok && !options.trustedPem.empty()) {
        // With CURL_BLOB_COPY curl keeps its own copy of the PEM bytes. The default CA file and
        // directory are cleared so that they are not consulted beside it.
        curl_blob blob{const_cast<char*>(options.trustedPem.data()), options.trustedPem.size(),
                       CURL_BLOB_COPY};
        ok = curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob) == CURLE_OK &&
             curl_easy_setopt(e, CURLOPT_CAINFO, nullptr) == CURLE_OK &&
             curl_easy_setopt(e, CURLOPT_CAPATH, nullptr) == CURLE_OK;
    }
    return ok;
}

std::string failure(CURLcode code, const Transfer& t) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return "timeout";
        case CURLE_FILESIZE_EXCEEDED:
            return "response too large";
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
            return "connection failed";
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "unsupported url";
        default:
            break;
    }
    // Without the flag a write error falls through to the general text below.
    if (code == CURLE_WRITE_ERROR && t.tooLarge) return "response too large";
    // curl may leave the error buffer empty; the generic text for the code is used then.
    const std::string detail = t.detail[0] ? t.detail : curl_easy_strerror(code);
    if (code == CURLE_PEER_FAILED_VERIFICATION) return "certificate refused (" + detail + ")";
    return "transfer failed (" + detail + ")";
}

// Needs the easy handle still alive, since status and header are read from it. Any completed HTTP
// exchange counts as success here: a 404 leaves error empty and only sets status.
HttpResult resultOf(CURLcode code, Transfer& t) {
    HttpResult result;
    if (code != CURLE_OK) {
        result.error = failure(code, t);
        return result;
    }
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    result.status = int(status);
    curl_header* location = nullptr;
    if (curl_easy_header(t.easy, "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK)
        result.location = location->value;
    result.body = std::move(t.body);
    return result;
}

// Takes over the transfer and frees its easy handle before calling done. The handle must already
// be out of the multi handle.
void finish(std::unique_ptr<Transfer> t, HttpResult result) {
    if (t->easy) curl_easy_cleanup(t->easy);
    t->easy = nullptr;
    t->done(std::move(result));
}

HttpResult cancelled() {
    return HttpResult{"cancelled", 0, "", {}};
}

}  // namespace

// The mutex guards queued, stopped, thread and the creation of multi. The worker reads multi
// without the lock, which works because it is set before the thread starts and freed only after
// the join.
struct CurlHttpBackend::Worker {
    Options options;
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> queued;  // started, not yet with curl
    bool stopped = false;
    CURLM* multi = nullptr;
    std::thread thread;
    std::vector<std::unique_ptr<Transfer>> active;  // the worker thread's, until it is joined

    void run();
    void complete(CURL* easy, CURLcode code);
};

void CurlHttpBackend::Worker::run() {
    // A peer that hangs up must fail the write, not end the process.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    // The mask applies to this thread alone.
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> incoming;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Leaves unfinished transfers in active, where shutdown() picks them up after the
            // join.
            if (stopped) return;
            // Swapping keeps the lock short: start() can queue more while curl is working.
            incoming.swap(queued);
        }
        for (auto& t : incoming) {
            curl_multi_add_handle(multi, t->easy);
            active.push_back(std::move(t));
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            // Handle and code are passed by value because the message does not outlive the
            // handle's removal from multi in complete().
            if (message->msg == CURLMSG_DONE) complete(message->easy_handle, message->data.result);
        }
        // Sleeps until a socket is ready, a wakeup arrives or a second has passed. A wakeup sent
        // before the call makes it return at once, so a transfer queued since the swap above does
        // not wait.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
}

// Runs on the worker without the mutex, so done may call start(). The transfer leaves active and
// multi first; the result is then read from the handle before finish() frees it.
void CurlHttpBackend::Worker::complete(CURL* easy, CURLcode code) {
    auto it = std::find_if(active.begin(), active.end(), [easy](const auto& t) { return t->easy == easy; });
    if (it == active.end()) return;
    std::unique_ptr<Transfer> t = std::move(*it);
    active.erase(it);
    curl_multi_remove_handle(multi, easy);
    HttpResult result = resultOf(code, *t);
    finish(std::move(t), std::move(result));
}

CurlHttpBackend::CurlHttpBackend() : CurlHttpBackend(Options{}) {}

CurlHttpBackend::CurlHttpBackend(Options options) : worker_(std::make_unique<Worker>()) {
    initCurlOnce();
    worker_->options = std::move(options);
}

CurlHttpBackend::~CurlHttpBackend() {
    shutdown();
}

void CurlHttpBackend::start(const HttpTransfer& transfer, std::function<void(HttpResult)> done) {
    auto t = std::make_unique<Transfer>();
    t->settings = transfer;
    t->done = std::move(done);
    Worker& w = *worker_;
    std::unique_lock<std::mutex> lock(w.mutex);
    if (w.stopped) {
        // The mutex is not recursive and done may call back into this backend, so the lock is
        // dropped before finish().
        lock.unlock();
        finish(std::move(t), cancelled());
        return;
    }
    if (!configure(*t, w.options)) {
        lock.unlock();
        finish(std::move(t), HttpResult{"transfer failed (no curl handle)", 0, "", {}});
        return;
    }
    // Both multi and the first queued transfer are in place before the thread starts, so run()
    // needs no null check. Later calls find the thread joinable and only wake it.
    if (!w.multi) w.multi = curl_multi_init();
    w.queued.push_back(std::move(t));
    if (!w.thread.joinable()) {
        w.thread = std::thread([&w] { w.run(); });
    } else {
        curl_multi_wakeup(w.multi);
    }
}

double CurlHttpBackend::now() const {
    // A steady clock is not moved by changes to the system time. Its zero point is arbitrary, so
    // only differences between two readings mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The first call does the work; later ones return at once.
void CurlHttpBackend::shutdown() {
    Worker& w = *worker_;
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        if (w.stopped) return;
        w.stopped = true;
        // The thread is moved out under the lock but joined outside it, because the worker needs
        // the mutex to see stopped.
        thread = std::move(w.thread);
        if (w.multi) curl_multi_wakeup(w.multi);
    }
    if (thread.joinable()) thread.join();
    // After the join no other thread uses active, and queued no longer grows because start() turns
    // transfers away once stopped is set.
    std::vector<std::unique_ptr<Transfer>> left = std::move(w.active);
    for (auto& t : w.queued) left.push_back(std::move(t));
    w.queued.clear();
    for (auto& t : left) {
        // curl wants an easy handle out of the multi handle before it is freed, and the multi
        // handle cleaned up last.
        if (w.multi) curl_multi_remove_handle(w.multi, t->easy);
        finish(std::move(t), cancelled());
    }
    if (w.multi) curl_multi_cleanup(w.multi);
    w.multi = nullptr;
}

}  // namespace engine
