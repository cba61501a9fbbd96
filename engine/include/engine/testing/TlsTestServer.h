#pragma once
// A small HTTPS server for tests of the real network code: it listens on
// 127.0.0.1 at a free port from construction until stop() or destruction and
// answers GET requests by path from a table of routes, one thread a
// connection. Its certificates are made in-process at first use: trustedPem()
// holds the ones a client must trust, one for 127.0.0.1 and one for another
// host; an untrusted server presents a third, self-signed one nobody trusts.
//
//   TlsTestServer server;
//   server.route("/feed.json", {200, "{...}"});
//   backend options.trustedPem = TlsTestServer::trustedPem();
//   ... request server.url("/feed.json") ...

#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class TlsTestServer {
  public:
    enum class Certificate {
        Trusted,    // for 127.0.0.1, in trustedPem()
        OtherHost,  // in trustedPem(), but for another host name
        Untrusted,  // for 127.0.0.1, self-signed and trusted by no one
    };
    enum class Behaviour {
        Answer,   // status, headers and body, then close
        Trickle,  // headers promising a large body, then one byte every 50 ms
        Endless,  // a body without a declared length that never ends
        Late,     // as Answer, but only kLateMs after the request
    };
    static constexpr int kLateMs = 120;
    struct Route {
        int status = 200;
        std::string body;
        /// A Location header when not empty.
        std::string location;
        Behaviour behaviour = Behaviour::Answer;

        static Route answer(int status, std::string body) {
            return {status, std::move(body), "", Behaviour::Answer};
        }
        static Route redirect(int status, std::string location) {
            return {status, "", std::move(location), Behaviour::Answer};
        }
        static Route lateRedirect(int status, std::string location) {
            return {status, "", std::move(location), Behaviour::Late};
        }
        static Route stream(Behaviour behaviour) { return {200, "", "", behaviour}; }
    };

    /// The PEM text of the trusted certificates.
    static const std::string& trustedPem();

    explicit TlsTestServer(Certificate certificate = Certificate::Trusted);
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    /// False when the port could not be opened.
    bool listening() const { return port_ != 0; }
    int port() const { return port_; }
    /// "https://127.0.0.1:<port>" + path.
    std::string url(const std::string& path) const;
    /// Unknown paths answer 404.
    void route(const std::string& path, Route answer);
    /// Requests received for the path.
    int hits(const std::string& path) const;
    /// When on, connections are accepted but their TLS handshake is never answered.
    void holdHandshakes(bool on) { holdHandshakes_ = on; }
    /// Body bytes written by endless and trickling answers so far.
    std::size_t streamedBytes() const { return streamed_; }
    /// Closes the port and every connection, and waits for their threads.
    void stop();

  private:
    struct Tls;
    void acceptLoop();
    void serve(int fd);
    void closeConnection(int fd);

    std::unique_ptr<Tls> tls_;
    int listenFd_ = -1;
    int wakeFds_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> holdHandshakes_{false};
    std::atomic<std::size_t> streamed_{0};
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> hits_;
    std::set<int> open_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace engine
