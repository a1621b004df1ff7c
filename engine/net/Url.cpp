/*
 * Cuts an address from left to right into scheme, authority, path and query, and checks each piece
 * before it is kept. The first failure ends parsing with its reason in `why` and no result. Origin
 * puts the front part together again, and the loopback test works on a bare host such as the one
 * Parse stores.
 */
#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

bool IsHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

}  // namespace

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsLoopbackHost(std::string_view hostView) {
    std::string host(hostView);
    if (LowerAscii(host) == "localhost") return true;
    in_addr a4{};
    if (inet_pton(AF_INET, host.c_str(), &a4) == 1) return (ntohl(a4.s_addr) >> 24) == 127;
    in6_addr a6{};
    if (inet_pton(AF_INET6, host.c_str(), &a6) == 1)
        return std::memcmp(&a6, &in6addr_loopback, sizeof a6) == 0;
    return false;
}

std::optional<HttpUrl> HttpUrl::Parse(std::string_view url, std::string& why) {
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f) {
            why = "the address holds spaces, control or non-ASCII characters";
            return std::nullopt;
        }
    }
    size_t sep = url.find("://");
    if (sep == std::string_view::npos) {
        why = "not an absolute http or https address";
        return std::nullopt;
    }
    HttpUrl u;
    u.scheme = LowerAscii(url.substr(0, sep));
    if (u.scheme != "http" && u.scheme != "https") {
        why = "unsupported scheme \"" + u.scheme + "\"";
        return std::nullopt;
    }
    u.https = u.scheme == "https";
    std::string_view rest = url.substr(sep + 3);
    // The fragment goes first, so a '/', '?' or '@' inside it cannot affect the splits below.
    // Without a '#', find gives npos and substr keeps everything.
    rest = rest.substr(0, rest.find('#'));
    // For "a.b:81/x?y=1" the authority is "a.b:81" and the tail "/x?y=1". Only the authority is
    // searched for '@', so a path or query may hold one.
    size_t end = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, end);
    std::string_view tail = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    if (authority.find('@') != std::string_view::npos) {
        why = "user names or passwords in addresses are not supported";
        return std::nullopt;
    }
    std::string_view portText;
    bool hasPort = false;
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            why = "unclosed IPv6 address";
            return std::nullopt;
        }
        u.host = std::string(authority.substr(1, close - 1));
        in6_addr a6{};
        if (inet_pton(AF_INET6, u.host.c_str(), &a6) != 1) {
            why = "bad IPv6 address";
            return std::nullopt;
        }
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                why = "bad address after the IPv6 host";
                return std::nullopt;
            }
            portText = after.substr(1);
            hasPort = true;
        }
    } else {
        // An IPv6 address without brackets fails here: "::1" is cut at its first colon and leaves
        // an empty host.
        size_t colon = authority.find(':');
        u.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            hasPort = true;
        }
        if (u.host.empty() || !std::all_of(u.host.begin(), u.host.end(), IsHostChar)) {
            why = "bad host name";
            return std::nullopt;
        }
    }
    u.port = u.https ? 443 : 80;
    if (hasPort) {
        // Five digits at most keep stoi within int. Text that is empty, longer or not all digits
        // becomes 0, which the range test refuses along with 0 itself and 65536 upwards.
        bool digits = !portText.empty() && portText.size() <= 5 &&
                      std::all_of(portText.begin(), portText.end(),
                                  [](char c) { return c >= '0' && c <= '9'; });
        int port = digits ? std::stoi(std::string(portText)) : 0;
        if (port < 1 || port > 65535) {
            why = "bad port";
            return std::nullopt;
        }
        u.port = port;
    }
    size_t q = tail.find('?');
    u.path = std::string(tail.substr(0, q));
    if (q != std::string_view::npos) u.query = std::string(tail.substr(q));
    return u;
}

std::string HttpUrl::Origin(bool alwaysPort) const {
    // A colon in a parsed host means IPv6, since IsHostChar refuses it in names.
    bool v6 = host.find(':') != std::string::npos;
    std::string out = scheme + "://" + (v6 ? "[" + host + "]" : LowerAscii(host));
    if (alwaysPort || port != (https ? 443 : 80)) out += ":" + std::to_string(port);
    return out;
}

}  // namespace engine
