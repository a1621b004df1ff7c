#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qvtest {

// An HTTP server on a free loopback port for tests, served from its own
// thread. With Tls::SelfSigned it speaks https with a certificate made for
// 127.0.0.1 at start and trusted by nobody, so a verifying client must
// refuse it.
class LocalHttpServer {
public:
    enum class Tls { None, SelfSigned };

    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
    };
    // Runs on the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    // `bindAddress` other than loopback only for tests that need a
    // non-loopback peer.
    explicit LocalHttpServer(Tls tls = Tls::None, std::string bindAddress = "127.0.0.1");
    ~LocalHttpServer();  // Stop()
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Answers POSTs to exactly `path`; any other path gets 404. May be called
    // while running.
    void On(std::string path, Handler handler);
    // Binds a free port and starts serving; false if that failed.
    bool Start();
    // Stops serving and joins the thread; handlers held by HoldUntilStopped
    // are let go first.
    void Stop();

    int Port() const;
    // "http://127.0.0.1:<port><path>" (https with Tls::SelfSigned).
    std::string Url(std::string_view path) const;
    // Every request that reached the server, in arrival order.
    std::vector<Request> Received() const;
    // Forgets the requests received so far (a long run keeps memory flat).
    void ClearReceived();

    // For a handler that must never answer in time: blocks until Stop() or
    // until `limitSeconds` passed, whichever is first.
    void HoldUntilStopped(double limitSeconds = 10) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qvtest
