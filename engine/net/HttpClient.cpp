/*
 * Sends HTTP POST requests in the background and hands each outcome to the main thread. Post
 * checks the address, headers and time-outs, then queues a job; a single worker thread sends the
 * jobs one after another in queue order. A second thread watches deadlines, reports late jobs and
 * stops the connection of the one being sent. The worker and the watchdog share the queue and the
 * active job under one mutex, and an atomic flag on the job lets only the first result through.
 * Destroying the client stops both threads before the leftover jobs are completed as canceled.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

using SteadyTime = std::chrono::steady_clock;
using Outcome = HttpRequest::Outcome;

// A reply larger than this is dropped as a network error, so a broken or
// hostile server cannot exhaust memory.
constexpr size_t kMaxReplyBytes = size_t{16} << 20;

struct Target {
    bool https = false;
    std::string host;  // IPv6 without brackets
    int port = 0;
    std::string path;     // path and query, never empty
    std::string logName;  // scheme, host, port and path; no query
};

std::string Lower(std::string_view s) {
    return LowerAscii(s);
}
bool IsLoopback(const std::string& host) {
    return IsLoopbackHost(host);
}

std::optional<Target> ParseUrl(std::string_view url, std::string& why) {
    std::optional<HttpUrl> u = HttpUrl::Parse(url, why);
    if (!u) return std::nullopt;
    Target t;
    t.https = u->https;
    t.host = u->host;
    t.port = u->port;
    // An address without a path still needs "/" in the request line. The query is appended
    // unchanged, while logName leaves it out because Post writes that name to the log.
    t.path = (u->path.empty() ? "/" : u->path) + u->query;
    t.logName = u->Origin(true) + (u->path.empty() ? "/" : u->path);
    return t;
}

bool IsTokenChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

// Post runs this on each header before queueing, so a bad one blocks the request without any
// network traffic. Returns false with the reason in `why`.
bool ValidHeader(const std::string& name, const std::string& value, std::string& why) {
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsTokenChar)) {
        why = "bad header name";
        return false;
    }
    // Header names are case-insensitive, so "Content-Length" has to match the lower-case form
    // below.
    std::string lower = Lower(name);
    // These the client writes itself; a second copy would make the request ambiguous.
    if (lower == "host" || lower == "content-length" || lower == "transfer-encoding") {
        why = "header \"" + name + "\" is set by the client";
        return false;
    }
    // A carriage return and line feed inside a value would end the header and begin another one.
    // Tab is the one control character below 0x20 that is let through.
    for (char c : value) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters without this cast.
        auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7f) {
            why = "control characters in header \"" + name + "\"";
            return false;
        }
    }
    return true;
}

std::string Describe(httplib::Error err) {
    switch (err) {
        case httplib::Error::Connection:
            return "could not connect";
        case httplib::Error::Read:
            return "reading the reply failed";
        case httplib::Error::Write:
            return "sending the request failed";
        case httplib::Error::SSLConnection:
            return "TLS connection failed";
        case httplib::Error::SSLLoadingCerts:
            return "could not load certificate authorities";
        case httplib::Error::SSLServerVerification:
            return "certificate refused";
        case httplib::Error::Compression:
            return "bad compressed reply";
        case httplib::Error::ConnectionTimeout:
            return "timed out";
        default:
            return "network error (" + httplib::to_string(err) + ")";
    }
}

// Rounds up so that a tiny positive time-out does not become zero: 0.0000004 s is 0.4 microseconds
// and gives 1.
std::chrono::microseconds Micros(double seconds) {
    return std::chrono::microseconds(static_cast<int64_t>(std::ceil(seconds * 1e6)));
}

}  // namespace

struct HttpClient::Impl {
    // A job moves from the queue to `active` and is shared with the worker while it is being sent.
    // `request` is moved out on delivery, so check `delivered` before using it.
    struct Job {
        std::shared_ptr<HttpRequest> request;  // released on the main thread only
        Target target;
        std::string body;
        HttpOptions options;
        // Fixed when the job is posted, so time spent waiting behind other jobs counts against the
        // time-out.
        SteadyTime::time_point deadline;
        std::shared_ptr<httplib::ClientImpl> client;  // while sending
        std::atomic<bool> delivered{false};           // a result has been posted
    };

    Dispatcher* dispatcher = nullptr;
    // Weak, because an owning pointer to itself would keep Impl alive forever. Posted results copy
    // it to find out whether the client still exists.
    std::weak_ptr<Impl> self;
    std::vector<std::string> plainHosts;  // main thread only

    // Guards `queue`, `active`, `stopping` and the `client` pointer of a job.
    std::mutex mutex;
    std::condition_variable workCv;
    std::condition_variable watchCv;
    std::deque<std::shared_ptr<Job>> queue;
    std::shared_ptr<Job> active;
    bool stopping = false;
    std::thread worker;
    std::thread watchdog;

    // Hands `result` to the main thread once per job. Caller holds `mutex`.
    void Deliver(Job& job, HttpRequest::Result result) {
        // The worker and the watchdog can both finish the same job; whoever sets the flag first
        // wins and the later result is dropped.
        if (job.delivered.exchange(true)) return;
        Send(std::move(job.request), std::move(result));
        dispatcher->EndOutstanding();
    }

    void Send(std::shared_ptr<HttpRequest> request, HttpRequest::Result result) {
        dispatcher->Post(
            [request = std::move(request), result = std::move(result), owner = self]() mutable {
                // After the client is gone (engine shutdown) nothing is notified.
                bool alive = !owner.expired();
                // This replaces even a reply that arrived in full, if the client was destroyed
                // before the main thread got to it.
                if (!alive) result = {Outcome::Canceled, 0, {}, "the engine shut down"};
                request->Complete(std::move(result), alive);
            });
    }

    // Post calls this with the mutex held, so both threads block on it until the first job is in
    // the queue. Later calls return at once.
    void Start() {
        if (worker.joinable()) return;
        worker = std::thread([this] { WorkerLoop(); });
        watchdog = std::thread([this] { WatchdogLoop(); });
    }

    void WorkerLoop() {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(mutex);
                workCv.wait(lock, [&] { return stopping || !queue.empty(); });
                // Stopping takes precedence over queued jobs; Shutdown completes those itself.
                if (stopping) return;
                job = queue.front();
                queue.pop_front();
            }
            if (job->delivered) continue;  // timed out while queued
            std::shared_ptr<httplib::ClientImpl> client;
            if (job->target.https)
                client = std::make_shared<httplib::SSLClient>(job->target.host, job->target.port);
            else
                client = std::make_shared<httplib::ClientImpl>(job->target.host, job->target.port);
            {
                // Since the pop the job has been in neither `queue` nor `active`, so Shutdown
                // could not see it. Storing it in `active` before returning keeps its request from
                // being lost.
                std::lock_guard lock(mutex);
                if (stopping) {
                    active = job;  // left for the destructor to cancel
                    return;
                }
                job->client = client;
                active = job;
            }
            // The watchdog may have gone to sleep while the job was in neither place; waking it
            // makes it take up this deadline.
            watchCv.notify_all();
            // Runs without the mutex, so Post and the watchdog are not held up by the network.
            HttpRequest::Result result = Execute(*job, *client);
            std::lock_guard lock(mutex);
            // `active` stays set on purpose: Shutdown picks it up after the join and completes it
            // as canceled.
            if (stopping) return;
            active.reset();
            job->client.reset();
            Deliver(*job, std::move(result));
        }
    }

    HttpRequest::Result Execute(Job& job, httplib::ClientImpl& client) {
        const double remaining =
            std::chrono::duration<double>(job.deadline - SteadyTime::now()).count();
        if (remaining <= 0) return {Outcome::TimedOut, 0, {}, "timed out"};
        if (!client.is_valid()) return {Outcome::NetworkError, 0, {}, "TLS is not available"};
        // With 30 s in total, 10 s to connect and 25 s already spent in the queue, 5 s remain and
        // the connect gets 5 s.
        client.set_connection_timeout(
            Micros(std::min(job.options.connectTimeoutSeconds, remaining)));
        // The watchdog enforces the total; these only keep a stuck socket from
        // holding the worker much longer than that.
        client.set_read_timeout(Micros(remaining + 1));
        client.set_write_timeout(Micros(remaining + 1));
        client.set_keep_alive(false);
        // A redirect comes back as its own 3xx status and ends as HttpError. Following it could
        // lead to a host that Post never checked.
        client.set_follow_location(false);
        client.set_url_encode(false);
        client.enable_server_certificate_verification(true);

        httplib::Request req;
        req.method = "POST";
        req.path = job.target.path;
        for (const auto& [name, value] : job.options.headers) req.headers.emplace(name, value);
        req.body = job.body;
        std::string reply;
        bool tooLarge = false;
        req.content_receiver = [&](const char* data, size_t n, uint64_t, uint64_t) {
            // Read without the mutex, which is why the flag is atomic. Returning false makes
            // httplib give up the transfer.
            if (job.delivered) return false;
            // Tested before appending, so the buffer never exceeds the limit; a reply of exactly
            // 16 MiB still passes.
            if (reply.size() + n > kMaxReplyBytes) {
                tooLarge = true;
                return false;
            }
            reply.append(data, n);
            return true;
        };

        httplib::Result res = client.send(req);
        if (res) {
            int status = res->status;
            if (status >= 200 && status < 300)
                return {Outcome::Success, status, std::move(reply), {}};
            std::string why = "HTTP " + std::to_string(status);
            if (!res->reason.empty()) why += " " + res->reason;
            // The body is kept for error statuses too, so the caller can read what the server
            // said.
            return {Outcome::HttpError, status, std::move(reply), why};
        }
        const httplib::Error err = res.error();
        // Comes first because the refused transfer also shows up as an httplib error, which would
        // hide the real cause.
        if (tooLarge) return {Outcome::NetworkError, 0, {}, "reply too large"};
        if (err == httplib::Error::ConnectionTimeout || SteadyTime::now() >= job.deadline)
            return {Outcome::TimedOut, 0, {}, "timed out"};
        std::string why = Describe(err);
        // The cast holds because WorkerLoop creates an SSLClient for https targets.
        if (err == httplib::Error::SSLServerVerification && job.target.https) {
            long code = static_cast<httplib::SSLClient&>(client).get_openssl_verify_result();
            why += std::string(": ") + X509_verify_cert_error_string(code);
        }
        return {Outcome::NetworkError, 0, {}, why};
    }

    // Each pass delivers what is overdue and sleeps until the nearest remaining deadline. With
    // queued deadlines at 5 s and 9 s and the time at 6 s, the first job is timed out and the wait
    // runs to 9 s. With no deadline left it sleeps until notified.
    void WatchdogLoop() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            const auto now = SteadyTime::now();
            std::optional<SteadyTime::time_point> next;
            auto consider = [&](SteadyTime::time_point t) {
                if (!next || t < *next) next = t;
            };
            const HttpRequest::Result late{Outcome::TimedOut, 0, {}, "timed out"};
            for (auto it = queue.begin(); it != queue.end();) {
                if ((*it)->deadline <= now) {
                    Deliver(**it, late);
                    it = queue.erase(it);
                } else {
                    consider((*it)->deadline);
                    ++it;
                }
            }
            std::shared_ptr<httplib::ClientImpl> toStop;
            // A timed-out job stays active until the worker returns. Without the `delivered` test
            // its past deadline would keep this loop spinning.
            if (active && !active->delivered) {
                if (active->deadline <= now) {
                    Deliver(*active, late);
                    // The shared copy keeps the client alive after unlocking, when the worker may
                    // reset the job's own pointer.
                    toStop = active->client;
                } else {
                    consider(active->deadline);
                }
            }
            if (toStop) {
                // stop() waits for a connect in progress; never hold our lock then.
                lock.unlock();
                toStop->stop();
                toStop.reset();
                lock.lock();
                // The queue may have changed while the lock was released, and a notification may
                // have been missed, so `next` is worked out afresh.
                continue;
            }
            if (next)
                watchCv.wait_until(lock, *next);
            else
                watchCv.wait(lock);
        }
    }

    void Shutdown() {
        std::shared_ptr<httplib::ClientImpl> toStop;
        {
            std::lock_guard lock(mutex);
            stopping = true;
            if (active) toStop = active->client;
        }
        workCv.notify_all();
        watchCv.notify_all();
        // Breaks off the transfer in progress, so that the join below need not wait for the socket
        // time-outs.
        if (toStop) toStop->stop();
        toStop.reset();
        if (worker.joinable()) worker.join();
        if (watchdog.joinable()) watchdog.join();
        // The threads are gone; what was never delivered ends here, unnotified.
        const HttpRequest::Result canceled{Outcome::Canceled, 0, {}, "the engine shut down"};
        // After the joins no other thread touches these fields, so they are used without the lock.
        if (active) queue.push_back(std::move(active));
        for (auto& job : queue)
            if (!job->delivered.exchange(true)) job->request->Complete(canceled, false);
        queue.clear();
    }
};

HttpClient::HttpClient() : impl_(std::make_shared<Impl>()) {
    impl_->dispatcher = &Engine::Get().MainThread();
    impl_->self = impl_;
}

HttpClient::~HttpClient() {
    impl_->Shutdown();
}

void HttpClient::SetPlainHttpHosts(std::vector<std::string> hosts) {
    // Lowered once here, as Post looks up the lowered host. The new list replaces the old one and
    // affects later posts only.
    for (auto& h : hosts) h = Lower(h);
    impl_->plainHosts = std::move(hosts);
}

std::shared_ptr<HttpRequest> HttpClient::Post(std::string url, std::string body,
                                              HttpOptions options) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(url, impl_));
    std::string why;
    std::optional<Target> target = ParseUrl(url, why);
    if (target && !target->https && !IsLoopback(target->host)) {
        const auto& allowed = impl_->plainHosts;
        if (std::find(allowed.begin(), allowed.end(), Lower(target->host)) == allowed.end())
            why = "plain http is only allowed to loopback or listed hosts";
    }
    if (why.empty())
        for (const auto& [name, value] : options.headers)
            if (!ValidHeader(name, value, why)) break;
    // NaN fails the greater-than tests; infinity passes them and needs isfinite, since it has no
    // value in microseconds.
    if (why.empty() &&
        !(options.timeoutSeconds > 0 && options.connectTimeoutSeconds > 0 &&
          std::isfinite(options.timeoutSeconds) && std::isfinite(options.connectTimeoutSeconds)))
        why = "time-outs must be positive";
    if (!why.empty()) {
        Log::Warning("HTTP POST to " + (target ? target->logName : std::string("a bad address")) +
                     " blocked: " + why);
        // Uses Send rather than Deliver: BeginOutstanding has not been called for this request, so
        // EndOutstanding must not be either.
        impl_->Send(request, {Outcome::Blocked, 0, {}, why});
        return request;
    }

    auto job = std::make_shared<Impl::Job>();
    job->request = request;
    // Only `why` was tested above, so this relies on HttpUrl::Parse filling it whenever it returns
    // nothing.
    job->target = std::move(*target);
    job->body = std::move(body);
    job->options = std::move(options);
    job->deadline = SteadyTime::now() + Micros(job->options.timeoutSeconds);
    // Must precede the push, because a job can be delivered, and its EndOutstanding called, as
    // soon as the lock is released.
    impl_->dispatcher->BeginOutstanding();
    {
        std::lock_guard lock(impl_->mutex);
        impl_->queue.push_back(std::move(job));
        impl_->Start();
    }
    impl_->workCv.notify_one();
    // The new job may be due before the one the watchdog is sleeping towards.
    impl_->watchCv.notify_all();
    return request;
}

}  // namespace engine
