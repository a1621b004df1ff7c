#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/HttpRequest.h"

namespace engine {

struct HttpOptions {
    // Sent as given ("Content-Type", "application/json"). Names and values
    // with control characters are refused.
    std::vector<std::pair<std::string, std::string>> headers;
    double connectTimeoutSeconds = 10;
    // From Post() to the whole reply; the request ends as TimedOut after it.
    double timeoutSeconds = 30;
};

// HTTP client of one engine (Engine::Service<HttpClient>()). Requests run one
// after another on a worker thread owned by the client; results come back
// through the engine's main-thread queue. https always verifies the peer
// against the system's certificate authorities and host name. Plain http is
// only sent to loopback addresses (127.0.0.0/8, ::1, localhost) and to the
// hosts named with SetPlainHttpHosts. Redirects are not followed. Nothing of
// a body, a header or a query string is logged.
class HttpClient final : public EngineService {
public:
    HttpClient();
    ~HttpClient() override;  // ends the request in flight and joins the worker

    // POSTs `body` (raw bytes, normally UTF-8 text) to `url`.
    std::shared_ptr<HttpRequest> Post(std::string url, std::string body, HttpOptions options = {});

    // Host names or addresses (matched exactly, ignoring case) that may also
    // be reached over plain http. Replaces the previous list.
    void SetPlainHttpHosts(std::vector<std::string> hosts);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

// Game-facing shorthand for the running engine's client.
inline std::shared_ptr<HttpRequest> HttpPost(std::string url, std::string body,
                                             HttpOptions options = {}) {
    return Engine::Get().Service<HttpClient>().Post(std::move(url), std::move(body),
                                                    std::move(options));
}

}  // namespace engine
