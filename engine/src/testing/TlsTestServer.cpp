/*
 * Serves HTTPS on the loopback address for client tests, with certificates made in memory and
 * routes that can misbehave on purpose. The constructor binds a free port and starts the accept
 * thread, which gives each connection a thread running serve(). Routes, hit counts, open
 * descriptors and connection threads are shared under mutex_, while stopping_ is polled by the
 * loops that may last long. stop() wakes the accept thread, shuts the open connections and joins
 * all threads; the destructor calls it, so no thread outlives the server object.
 */
#include "engine/testing/TlsTestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace engine {
namespace {

struct KeyAndCertificate {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
};

bool addExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is passed as both issuer and subject, because it signs itself.
    X509V3_set_ctx(&ctx, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!extension) return false;
    const bool ok = X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext() stores its own copy, so this one is freed whether or not the call worked.
    X509_EXTENSION_free(extension);
    return ok;
}

// A self-signed certificate valid for a day around now.
KeyAndCertificate selfSigned(const char* commonName, const char* altNames, long serial) {
    KeyAndCertificate made;
    made.key = EVP_EC_gen("P-256");
    made.certificate = X509_new();
    X509* c = made.certificate;
    // The field counts from zero: 2 means version 3, the version that allows the extensions added
    // below.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), serial);
    // Starts an hour in the past, so a small clock difference does not make the certificate not
    // yet valid.
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), 86400);
    X509_set_pubkey(c, made.key);
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    X509_set_issuer_name(c, name);
    addExtension(c, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(c, NID_subject_alt_name, altNames);
    // Signing comes last, because the signature covers all the fields and extensions set above.
    X509_sign(c, made.key, EVP_sha256());
    return made;
}

std::string pemOf(X509* certificate) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, certificate);
    char* data = nullptr;
    const long len = BIO_get_mem_data(bio, &data);
    // The data pointer refers to memory owned by the BIO, so the text is copied before the BIO is
    // freed.
    std::string text(data, size_t(len));
    BIO_free(bio);
    return text;
}

// Made once per process and kept to its end.
struct Certificates {
    KeyAndCertificate trusted = selfSigned("kitchen test 127.0.0.1", "IP:127.0.0.1,DNS:localhost", 1);
    KeyAndCertificate otherHost = selfSigned("kitchen test other host", "DNS:other.example", 2);
    KeyAndCertificate untrusted = selfSigned("kitchen test untrusted", "IP:127.0.0.1,DNS:localhost", 3);
    // Holds two of the three, so each refusal has one cause: otherHost is on the list but names
    // another host, while untrusted names the right host but is not on the list.
    std::string trustedPem = pemOf(trusted.certificate) + pemOf(otherHost.certificate);

    static Certificates& get() {
        static auto* made = new Certificates;
        return *made;
    }
};

// Writing to a socket the peer has closed raises SIGPIPE, which ends the process by default.
// Blocked, the write just fails. The mask belongs to a thread, hence the call at the start of each
// thread function.
void blockSigpipe() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}

bool writeAll(SSL* ssl, const std::string& bytes) {
    // Empty input is answered here, since SSL_write() with zero bytes has undefined behaviour.
    return bytes.empty() || SSL_write(ssl, bytes.data(), int(bytes.size())) == int(bytes.size());
}

// The path of "GET <path> HTTP/1.1", read up to the end of the headers.
bool readRequestPath(SSL* ssl, std::string& path) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
        // Checked before each read of at most 1024 bytes, so a request without an end of headers
        // stops growing at 9216 bytes.
        if (request.size() > 8192) return false;
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0) return false;
        request.append(buffer, size_t(n));
    }
    if (request.rfind("GET ", 0) != 0) return false;
    // For "GET /a HTTP/1.1" the second space is at 6, so two characters from 4 give "/a". A query
    // string stays part of the path, and a route must match it as well.
    const size_t end = request.find(' ', 4);
    if (end == std::string::npos) return false;
    path = request.substr(4, end - 4);
    return true;
}

}  // namespace

struct TlsTestServer::Tls {
    SSL_CTX* context = nullptr;
    ~Tls() { SSL_CTX_free(context); }
};

const std::string& TlsTestServer::trustedPem() {
    return Certificates::get().trustedPem;
}

TlsTestServer::TlsTestServer(Certificate certificate) : tls_(std::make_unique<Tls>()) {
    Certificates& all = Certificates::get();
    const KeyAndCertificate& own = certificate == Certificate::Trusted     ? all.trusted
                                   : certificate == Certificate::OtherHost ? all.otherHost
                                                                           : all.untrusted;
    tls_->context = SSL_CTX_new(TLS_server_method());
    // A failure here returns before there is a socket or thread, and port_ is not assigned.
    if (!tls_->context || SSL_CTX_use_certificate(tls_->context, own.certificate) != 1 ||
        SSL_CTX_use_PrivateKey(tls_->context, own.key) != 1)
        return;

    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, so servers can run side by side; getsockname() below
    // reads back which it was.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 16) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        ::pipe2(wakeFds_, O_CLOEXEC) != 0) {
        // Any of the steps may have failed; stop() closes just the descriptors that were opened.
        stop();
        return;
    }
    port_ = ntohs(address.sin_port);
    // Started last, as the thread uses the listening socket and the wake pipe at once.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

TlsTestServer::~TlsTestServer() {
    stop();
}

std::string TlsTestServer::url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void TlsTestServer::route(const std::string& path, Route answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = std::move(answer);
}

int TlsTestServer::hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

void TlsTestServer::acceptLoop() {
    blockSigpipe();
    for (;;) {
        // The pipe is there for stop(): a byte written to it ends a poll that otherwise waits
        // without limit.
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        if (stopping_ || fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before its thread starts, so closeConnection() is sure to find the descriptor.
        // The thread object stays in connections_, even when finished, until stop() joins it.
        open_.insert(fd);
        connections_.emplace_back([this, fd] { serve(fd); });
    }
}

void TlsTestServer::serve(int fd) {
    blockSigpipe();
    // No connection outlives a stuck peer by more than this.
    timeval limit{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (holdHandshakes_) {
        // The client's hello is read and left unanswered until the peer gives
        // up or the server stops.
        char ignored[1024];
        pollfd peer{fd, POLLIN, 0};
        while (!stopping_) {
            // Waits 50 ms at a time so that stopping_ is noticed soon. A recv() result of zero or
            // less means the peer closed or the read failed.
            const int ready = ::poll(&peer, 1, 50);
            if (ready < 0 || (ready > 0 && ::recv(fd, ignored, sizeof ignored, 0) <= 0)) break;
        }
        closeConnection(fd);
        return;
    }
    SSL* ssl = SSL_new(tls_->context);
    // SSL_free() does not close a descriptor set this way; closeConnection() does that.
    SSL_set_fd(ssl, fd);
    std::string path;
    if (SSL_accept(ssl) == 1 && readRequestPath(ssl, path)) {
        Route answer{404, "not found", "", Behaviour::Answer};
        {
            // The hit is counted before any delay and for unknown paths too. The route is copied,
            // so the slow sending below runs without the lock and route() may replace it
            // meanwhile.
            std::lock_guard<std::mutex> lock(mutex_);
            hits_[path]++;
            if (auto it = routes_.find(path); it != routes_.end()) answer = it->second;
        }
        const bool whole = answer.behaviour == Behaviour::Answer || answer.behaviour == Behaviour::Late;
        if (answer.behaviour == Behaviour::Late) {
            // In short steps, so that stop() does not wait out the delay.
            for (int waited = 0; waited < kLateMs && !stopping_; waited += 10)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " + reason(answer.status) + "\r\n";
        if (!answer.location.empty()) head += "Location: " + answer.location + "\r\n";
        if (whole) head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
        // Promises far more than is sent: at one byte each 50 ms, the full length would take about
        // 14 hours. An Endless answer states no length at all, so its body can end only with the
        // connection.
        if (answer.behaviour == Behaviour::Trickle) head += "Content-Length: 1000000\r\n";
        head += "Connection: close\r\n\r\n";
        if (whole) {
            writeAll(ssl, head + answer.body);
        } else if (writeAll(ssl, head)) {
            const std::string chunk = answer.behaviour == Behaviour::Endless ? std::string(16384, 'x') : "x";
            while (!stopping_ && writeAll(ssl, chunk)) {
                streamed_ += chunk.size();
                if (answer.behaviour == Behaviour::Trickle)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        SSL_shutdown(ssl);
    }
    SSL_free(ssl);
    ERR_clear_error();
    closeConnection(fd);
}

void TlsTestServer::closeConnection(int fd) {
    // Closed under the lock, so that stop() never shuts a number already reused.
    std::lock_guard<std::mutex> lock(mutex_);
    // erase() reports whether the descriptor was still registered, so it is closed once.
    if (open_.erase(fd)) ::close(fd);
}

// Safe to repeat one call after another: descriptors are reset to -1, joined threads are no longer
// joinable and the connection list is left empty. The accept thread is joined first, so no
// connection can be added during the rest.
void TlsTestServer::stop() {
    stopping_ = true;
    if (wakeFds_[1] >= 0) {
        const char wake = 1;
        [[maybe_unused]] ssize_t n = ::write(wakeFds_[1], &wake, 1);
    }
    if (acceptor_.joinable()) acceptor_.join();
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Shut down but not closed: this fails the blocked reads and writes, while each serve()
        // still closes its own descriptor.
        for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
        threads.swap(connections_);
    }
    // Joined outside the lock, because a finishing serve() needs the mutex in closeConnection()
    // and would otherwise wait for ever.
    for (std::thread& t : threads) t.join();
    for (int& fd : wakeFds_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

}  // namespace engine
