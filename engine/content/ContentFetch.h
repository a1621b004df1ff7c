#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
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

// How slow a content transfer may get before it is given up, so that a
// server that stops sending or trickles cannot hold the start-up for ever.
struct TransferLimits {
    double stallSeconds = 30;         // no byte of the reply for this long
    double minBytesPerSecond = 1024;  // on average over any window...
    double windowSeconds = 30;        // ...of this length

    // Every value positive and finite.
    bool Valid() const;
};

// The stall and minimum-rate rule over one transfer, fed with the time and
// the bytes as they arrive. The window slides in steps of a 32nd of its
// length; a step at its start counts whole, so a transfer is never given up
// early.
class TransferPace {
public:
    using Clock = std::chrono::steady_clock;

    TransferPace(const TransferLimits& limits, Clock::time_point start);
    void Received(size_t bytes, Clock::time_point now);
    // Empty while the transfer may go on, else why it is given up.
    std::string Check(Clock::time_point now) const;

private:
    static constexpr int kSteps = 32;
    // The pieces received within one step from `at`.
    struct Mark {
        Clock::time_point at;
        int64_t before;  // bytes received before the step
        int64_t after;   // and by its end
    };
    TransferLimits limits_;
    Clock::time_point start_;
    Clock::time_point last_;  // the last byte, or the start
    int64_t total_ = 0;
    std::deque<Mark> marks_;  // oldest first, pruned to one window
};

// HTTP GET of content files for one worker thread. Never logs.
class ContentFetcher {
public:
    ContentFetcher();
    ~ContentFetcher();

    // Any thread; applies from the next transfer on. Invalid limits are
    // ignored (false).
    bool SetLimits(const TransferLimits& limits);
    TransferLimits Limits() const;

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
    mutable std::mutex mutex_;
    TransferLimits limits_;
    std::shared_ptr<Active> active_;
    bool aborted_ = false;
};

}  // namespace engine
