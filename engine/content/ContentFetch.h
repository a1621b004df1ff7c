#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A content server's base address. Only https (the peer verified against
// the system's authorities and the host name) or plain http to a loopback
// host (127.0.0.0/8, ::1, localhost) is accepted.
struct RemoteAddress {
    bool https = false;
    std::string host;  // IPv6 without brackets
    int port = 0;
    std::string basePath;  // "" or "/dir/sub", never a trailing '/'
    std::string text;      // normalised address, for locators and log lines

    // Null, with `why`, for anything else (other schemes, user names, query
    // strings, plain http to another host).
    static std::optional<RemoteAddress> Parse(std::string_view url, std::string& why);
    // The address of a content path under the base, percent-encoded.
    std::string PathFor(std::string_view contentPath) const;
    std::string UrlFor(std::string_view contentPath) const {
        return text + "/" + Escape(contentPath);
    }
    static std::string Escape(std::string_view contentPath);
};

// HTTP GET of content files for one worker thread. Never logs.
class ContentFetcher {
public:
    ContentFetcher();
    ~ContentFetcher();

    struct Reply {
        bool ok = false;
        int status = 0;     // 0 without a reply
        std::string error;  // short reason, never a body
    };
    // Receives a piece of the body; false stops the transfer.
    using Sink = std::function<bool(const char* data, size_t size)>;

    // Streams `contentPath` under `base` into `sink`; a status other than
    // 200 is an error and nothing reaches the sink.
    Reply Get(const RemoteAddress& base, std::string_view contentPath, const Sink& sink);
    // The whole body, up to `maxBytes`.
    Reply GetText(const RemoteAddress& base, std::string_view contentPath, size_t maxBytes,
                  std::string& out);

    // Any thread: ends the transfer in flight and refuses later ones
    // (shutdown).
    void Abort();

private:
    struct Active;
    std::mutex mutex_;
    std::shared_ptr<Active> active_;
    bool aborted_ = false;
};

}  // namespace engine
