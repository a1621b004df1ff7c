#include "engine/content/ContentFetch.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsLoopback(const std::string& host) {
    if (Lower(host) == "localhost") return true;
    in_addr a4{};
    if (inet_pton(AF_INET, host.c_str(), &a4) == 1) return (ntohl(a4.s_addr) >> 24) == 127;
    in6_addr a6{};
    if (inet_pton(AF_INET6, host.c_str(), &a6) == 1)
        return std::memcmp(&a6, &in6addr_loopback, sizeof a6) == 0;
    return false;
}

bool IsHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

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
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f) {
            why = "spaces, control or non-ASCII characters";
            return std::nullopt;
        }
    }
    size_t sep = url.find("://");
    if (sep == std::string_view::npos) {
        why = "not an absolute address";
        return std::nullopt;
    }
    RemoteAddress a;
    std::string scheme = Lower(url.substr(0, sep));
    if (scheme != "http" && scheme != "https") {
        why = "scheme \"" + scheme + "\" is not https";
        return std::nullopt;
    }
    a.https = scheme == "https";
    std::string_view rest = url.substr(sep + 3);
    if (rest.find_first_of("?#") != std::string_view::npos) {
        why = "query strings and fragments are not allowed";
        return std::nullopt;
    }
    size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    std::string_view path = slash == std::string_view::npos ? "" : rest.substr(slash);
    if (authority.find('@') != std::string_view::npos) {
        why = "user names or passwords are not allowed";
        return std::nullopt;
    }
    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            why = "unclosed IPv6 address";
            return std::nullopt;
        }
        a.host = std::string(authority.substr(1, close - 1));
        in6_addr a6{};
        if (inet_pton(AF_INET6, a.host.c_str(), &a6) != 1) {
            why = "bad IPv6 address";
            return std::nullopt;
        }
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                why = "bad text after the IPv6 address";
                return std::nullopt;
            }
            portText = after.substr(1);
            if (portText.empty()) {
                why = "bad port";
                return std::nullopt;
            }
        }
    } else {
        size_t colon = authority.find(':');
        a.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) {
                why = "bad port";
                return std::nullopt;
            }
        }
        if (a.host.empty() || !std::all_of(a.host.begin(), a.host.end(), IsHostChar)) {
            why = "bad host name";
            return std::nullopt;
        }
    }
    a.port = a.https ? 443 : 80;
    if (!portText.empty()) {
        bool digits =
            portText.size() <= 5 && std::all_of(portText.begin(), portText.end(),
                                                [](char c) { return c >= '0' && c <= '9'; });
        int port = digits ? std::stoi(std::string(portText)) : 0;
        if (port < 1 || port > 65535) {
            why = "bad port";
            return std::nullopt;
        }
        a.port = port;
    }
    if (!a.https && !IsLoopback(a.host)) {
        why = "plain http is only allowed to this device; use https";
        return std::nullopt;
    }
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    for (size_t i = 0; i < path.size(); ++i) {
        // Segments are kept as given, except that none may climb out of the base.
        if (path.substr(i, 3) == "/.." && (i + 3 == path.size() || path[i + 3] == '/')) {
            why = "\"..\" in the path";
            return std::nullopt;
        }
    }
    a.basePath = std::string(path);
    bool v6 = a.host.find(':') != std::string::npos;
    a.text = scheme + "://" + (v6 ? "[" + a.host + "]" : Lower(a.host));
    if (a.port != (a.https ? 443 : 80)) a.text += ":" + std::to_string(a.port);
    a.text += a.basePath;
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
