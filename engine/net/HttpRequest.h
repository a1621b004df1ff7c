#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Callback.h"

namespace engine {

// One HTTP request started by HttpClient. Held by shared_ptr, so a routine can
// `co_await request;`. Its result is filled in on the main thread, at the
// start of a frame after the one that started it; never inside Post().
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    enum class Outcome {
        Pending,
        Success,       // a reply with a 2xx status
        HttpError,     // a reply with another status; Body() holds its text
        NetworkError,  // no reply: refused, unreachable, TLS or certificate failure
        TimedOut,      // no reply within the connect or the total time-out
        Blocked,       // never sent: bad address, or plain http to a host not allowed
        Canceled,      // never finished: the engine shut down first
    };

    bool IsDone() const { return outcome_ != Outcome::Pending; }
    Outcome GetOutcome() const { return outcome_; }
    bool Succeeded() const { return outcome_ == Outcome::Success; }
    bool IsHttpError() const { return outcome_ == Outcome::HttpError; }
    // Done without any HTTP reply (network error, time-out, blocked, canceled).
    bool IsNetworkError() const { return IsDone() && !Succeeded() && !IsHttpError(); }

    int Status() const { return status_; }  // 0 without a reply
    const std::string& Body() const { return body_; }
    // A short readable reason for any outcome but Success; never holds the
    // request or reply body.
    const std::string& ErrorText() const { return error_; }
    const std::string& Url() const { return url_; }

    // Runs on the main thread when the request is done; on a done request, at
    // the next frame. Not run for a request canceled by shutdown.
    void OnCompleted(std::function<void(HttpRequest&)> fn);

    // What a finished request carries from the worker to the main thread.
    struct Result {
        Outcome outcome = Outcome::Pending;
        int status = 0;
        std::string body;
        std::string error;
    };

private:
    friend class HttpClient;
    HttpRequest(std::string url, std::weak_ptr<void> owner)
        : url_(std::move(url)), owner_(std::move(owner)) {}
    // Main thread. Ignored once done.
    void Complete(Result result, bool notify = true);

    std::string url_;
    std::weak_ptr<void> owner_;  // expires with the client: late messages are dropped
    Outcome outcome_ = Outcome::Pending;
    int status_ = 0;
    std::string body_;
    std::string error_;
    Callback<HttpRequest&> completed_;
};

}  // namespace engine
