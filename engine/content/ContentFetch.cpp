/*
 * Downloads content over HTTP and gives up on transfers that are too slow. An address accepted by
 * RemoteAddress::Parse goes to ContentFetcher::Get, which builds a client for that one call,
 * streams the body to the sink on the calling thread and runs a watcher thread beside it. Both
 * threads share a TransferPace under a local mutex: arriving bytes feed it, and its verdict ends
 * the transfer. A member mutex guards the limits, the abort flag and the single slot for the
 * running client, so Get calls must not overlap.
 */
#include "engine/content/ContentFetch.h"

#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <thread>

namespace engine {
namespace {

std::string DescribeError(httplib::Error err) {
    switch (err) {
        case httplib::Error::Connection:
            return "could not connect";
        case httplib::Error::Read:
            return "reading the reply failed";
        case httplib::Error::SSLConnection:
            return "TLS connection failed";
        case httplib::Error::SSLServerVerification:
            return "certificate refused";
        case httplib::Error::ConnectionTimeout:
            return "timed out";
        case httplib::Error::Canceled:
            return "stopped";
        default:
            return "network error (" + httplib::to_string(err) + ")";
    }
}

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g s", s);
    return buf;
}

std::chrono::microseconds Micros(double seconds) {
    return std::chrono::microseconds(static_cast<int64_t>(std::ceil(seconds * 1e6)));
}

}  // namespace

bool TransferLimits::Valid() const {
    for (double v : {stallSeconds, minBytesPerSecond, windowSeconds})
        if (!(v > 0) || !std::isfinite(v)) return false;
    return true;
}

TransferPace::TransferPace(const TransferLimits& limits, Clock::time_point start)
    : limits_(limits), start_(start), last_(start) {
    // The opening mark keeps marks_ from ever being empty, which Received and Check rely on when
    // they take back() and front().
    marks_.push_back({start, 0, 0});
}

void TransferPace::Received(size_t bytes, Clock::time_point now) {
    if (bytes == 0) return;
    const auto window = Micros(limits_.windowSeconds);
    // With a 30 s window a step is 937.5 ms. Pieces closer than that to the newest mark are added
    // to it, which bounds the number of marks however small the pieces are.
    if (now - marks_.back().at >= window / kSteps) marks_.push_back({now, total_, total_});
    total_ += static_cast<int64_t>(bytes);
    marks_.back().after = total_;
    last_ = now;
    // Keep the newest mark that is a window old: the next check measures from it.
    while (marks_.size() > 1 && marks_[1].at <= now - window) marks_.pop_front();
}

std::string TransferPace::Check(Clock::time_point now) const {
    if (now - last_ >= Micros(limits_.stallSeconds))
        return "stalled: nothing received for " + Seconds(limits_.stallSeconds);
    const auto window = Micros(limits_.windowSeconds);
    // Until a full window has passed only the stall rule applies, so a slow start is not judged on
    // a partial window.
    if (now - start_ < window) return {};
    const auto windowStart = now - window;
    const Mark* from = &marks_.front();
    for (const Mark& m : marks_) {
        if (m.at > windowStart) break;
        from = &m;
    }
    // A step that straddles the window's start counts whole.
    const bool stepBefore = from->at + window / kSteps <= windowStart;
    // Example with a 30 s window: a step begun at 10 s ends at 10.9375 s. Checked at 40.5 s, the
    // window starts at 10.5 s, inside the step, so counting from `before` includes all its bytes.
    // Checked at 41 s, the step is over and counting from `after` leaves it out.
    const int64_t got = total_ - (stepBefore ? from->after : from->before);
    const double needed = limits_.minBytesPerSecond * limits_.windowSeconds;
    if (static_cast<double>(got) >= needed) return {};
    return "too slow: " + std::to_string(got) + " bytes in the last " +
           Seconds(limits_.windowSeconds) + ", at least " +
           std::to_string(static_cast<int64_t>(std::ceil(needed))) + " needed";
}

std::optional<RemoteAddress> RemoteAddress::Parse(std::string_view url, std::string& why) {
    std::optional<HttpUrl> u = HttpUrl::Parse(url, why);
    if (!u) return std::nullopt;
    if (!u->query.empty() || url.find('#') != std::string_view::npos) {
        why = "query strings and fragments are not allowed";
        return std::nullopt;
    }
    if (!u->https && !IsLoopbackHost(u->host)) {
        why = "plain http is only allowed to this device; use https";
        return std::nullopt;
    }
    std::string_view path = u->path;
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    // Only a whole segment counts: "/a/../b" and "/a/.." are refused, "/a/..b" passes.
    for (size_t i = 0; i < path.size(); ++i) {
        // Segments are kept as given, except that none may climb out of the base.
        if (path.substr(i, 3) == "/.." && (i + 3 == path.size() || path[i + 3] == '/')) {
            why = "\"..\" in the path";
            return std::nullopt;
        }
    }
    RemoteAddress a;
    a.https = u->https;
    a.host = u->host;
    a.port = u->port;
    a.basePath = std::string(path);
    a.text = u->Origin() + a.basePath;
    return a;
}

std::string RemoteAddress::Escape(std::string_view contentPath) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : contentPath) {
        // Unsigned, because isalnum is undefined for negative values and kHex needs an index from
        // 0 to 15. A space, 0x20, becomes "%20".
        auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0xf];
        }
    }
    return out;
}

std::string RemoteAddress::PathFor(std::string_view contentPath) const {
    return basePath + "/" + Escape(contentPath);
}

// Shared so that Abort can call stop() without holding mutex_ while Get may already be dropping
// its own reference.
struct ContentFetcher::Active {
    std::unique_ptr<httplib::ClientImpl> client;
};

ContentFetcher::ContentFetcher() = default;
ContentFetcher::~ContentFetcher() = default;

bool ContentFetcher::SetLimits(const TransferLimits& limits) {
    if (!limits.Valid()) return false;
    std::lock_guard lock(mutex_);
    limits_ = limits;
    return true;
}

TransferLimits ContentFetcher::Limits() const {
    std::lock_guard lock(mutex_);
    return limits_;
}

void ContentFetcher::Abort() {
    std::shared_ptr<Active> active;
    {
        std::lock_guard lock(mutex_);
        aborted_ = true;
        active = active_;
    }
    if (active) active->client->stop();
}

ContentFetcher::Reply ContentFetcher::Get(const RemoteAddress& base, std::string_view contentPath,
                                          const Sink& sink) {
    auto active = std::make_shared<Active>();
    if (base.https)
        active->client = std::make_unique<httplib::SSLClient>(base.host, base.port);
    else
        active->client = std::make_unique<httplib::ClientImpl>(base.host, base.port);
    httplib::ClientImpl& client = *active->client;
    TransferLimits limits;
    {
        std::lock_guard lock(mutex_);
        // Testing the flag and publishing the client under one lock means that Abort is either
        // noticed here or finds the client in active_.
        if (aborted_) return {false, 0, "stopped"};
        active_ = active;
        limits = limits_;
    }
    Reply reply;
    if (!client.is_valid()) {
        reply.error = "TLS is not available";
    } else {
        client.set_connection_timeout(10, 0);
        // Only a backstop: the pace below ends a stalled transfer first.
        client.set_read_timeout(Micros(limits.stallSeconds + 1));
        client.set_write_timeout(10, 0);
        client.set_keep_alive(false);
        // A redirect thus ends as, say, "HTTP 302"; following it could lead to an address that
        // Parse never checked.
        client.set_follow_location(false);
        client.set_url_encode(false);
        client.enable_server_certificate_verification(true);

        // The pace is fed here as bytes arrive and checked by a watcher as
        // well, which catches a server that sends nothing at all.
        using Clock = TransferPace::Clock;
        // The pace starts before the connection is made, so connecting counts towards the stall
        // limit too.
        struct Watch {
            std::mutex mutex;
            std::condition_variable cv;
            TransferPace pace;
            std::string givenUp;
            bool done = false;
        } watch{{}, {}, TransferPace(limits, Clock::now()), {}, false};
        // A sixteenth of the shorter limit, kept within 1 to 250 ms: 30 s would give 1.875 s and
        // is cut to 250 ms, 0.1 s gives 6.25 ms.
        const auto tick =
            std::clamp(Micros(std::min(limits.stallSeconds, limits.windowSeconds) / 16),
                       std::chrono::microseconds(1000), std::chrono::microseconds(250000));
        std::thread watcher([&] {
            std::unique_lock lock(watch.mutex);
            while (!watch.done) {
                watch.cv.wait_for(lock, tick);
                if (watch.done) break;
                if (watch.givenUp.empty()) watch.givenUp = watch.pace.Check(Clock::now());
                // Again at every tick: a stop before the socket exists is lost.
                if (!watch.givenUp.empty()) {
                    // Unlocked so that the body callback, which needs this mutex, does not have to
                    // wait for stop().
                    lock.unlock();
                    client.stop();
                    lock.lock();
                }
            }
        });

        bool sinkStopped = false;
        httplib::Result res = client.Get(
            base.PathFor(contentPath), httplib::Headers{},
            [&](const httplib::Response& r) {
                // Saved first, because returning false makes the client cancel before the body,
                // and the result then carries no response to take the status from.
                reply.status = r.status;
                return r.status == 200;
            },
            [&](const char* data, size_t size) {
                {
                    std::lock_guard lock(watch.mutex);
                    const auto now = Clock::now();
                    watch.pace.Received(size, now);
                    if (watch.givenUp.empty()) watch.givenUp = watch.pace.Check(now);
                    if (!watch.givenUp.empty()) return false;
                }
                // Called without the lock so that the watcher keeps running; a sink that takes
                // longer than the stall limit is counted as a stall.
                if (sink(data, size)) return true;
                sinkStopped = true;
                return false;
            });
        {
            std::lock_guard lock(watch.mutex);
            watch.done = true;
        }
        watch.cv.notify_all();
        // The watcher uses `watch` and `client` by reference, so it must end before they go out of
        // scope.
        watcher.join();

        // The order matters: a complete 200 counts even if the watcher gave up at the last moment,
        // a refused status arrives as a cancelled request, and the pace's reason says more than
        // the error that stop() causes.
        if (res && res->status == 200) {
            reply.ok = true;
        } else if (reply.status != 0 && reply.status != 200) {
            reply.error = "HTTP " + std::to_string(reply.status);
        } else if (!watch.givenUp.empty()) {
            reply.error = watch.givenUp;
        } else if (sinkStopped) {
            reply.error = "refused by the receiver";
        } else {
            reply.error = DescribeError(res.error());
        }
    }
    std::lock_guard lock(mutex_);
    active_.reset();
    return reply;
}

ContentFetcher::Reply ContentFetcher::GetText(const RemoteAddress& base,
                                              std::string_view contentPath, size_t maxBytes,
                                              std::string& out) {
    out.clear();
    bool tooLarge = false;
    Reply r = Get(base, contentPath, [&](const char* data, size_t size) {
        // Exactly maxBytes fits: with a limit of 10 and 8 bytes held, a piece of 2 is taken and
        // one of 3 refused.
        if (out.size() + size > maxBytes) {
            tooLarge = true;
            return false;
        }
        out.append(data, size);
        return true;
    });
    if (tooLarge) r = {false, r.status, "reply too large"};
    if (!r.ok) out.clear();
    return r;
}

}  // namespace engine
