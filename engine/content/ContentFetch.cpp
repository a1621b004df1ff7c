#include "engine/content/ContentFetch.h"

#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>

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

}  // namespace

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

struct ContentFetcher::Active {
    std::unique_ptr<httplib::ClientImpl> client;
};

ContentFetcher::ContentFetcher() = default;
ContentFetcher::~ContentFetcher() = default;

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
    {
        std::lock_guard lock(mutex_);
        if (aborted_) return {false, 0, "stopped"};
        active_ = active;
    }
    Reply reply;
    if (!client.is_valid()) {
        reply.error = "TLS is not available";
    } else {
        client.set_connection_timeout(10, 0);
        client.set_read_timeout(30, 0);
        client.set_write_timeout(10, 0);
        client.set_keep_alive(false);
        client.set_follow_location(false);
        client.set_url_encode(false);
        client.enable_server_certificate_verification(true);
        bool sinkStopped = false;
        httplib::Result res = client.Get(
            base.PathFor(contentPath), httplib::Headers{},
            [&](const httplib::Response& r) {
                reply.status = r.status;
                return r.status == 200;
            },
            [&](const char* data, size_t size) {
                if (sink(data, size)) return true;
                sinkStopped = true;
                return false;
            });
        if (res && res->status == 200) {
            reply.ok = true;
        } else if (reply.status != 0 && reply.status != 200) {
            reply.error = "HTTP " + std::to_string(reply.status);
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
