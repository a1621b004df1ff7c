#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An http or https address split into its parts. Parsing accepts printable
// ASCII only and refuses user info, so no password can travel in (or be
// logged from) an address; the fragment is dropped.
struct HttpUrl {
    bool https = false;
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // IPv6 without brackets; as written
    int port = 0;        // the scheme's default when none is given
    std::string path;    // "" or starting with '/'
    std::string query;   // "" or starting with '?'

    static std::optional<HttpUrl> Parse(std::string_view url, std::string& why);
    // scheme://host[:port] with IPv6 in brackets and the host in lower case.
    std::string Origin(bool alwaysPort = false) const;
};

// 127.0.0.0/8, ::1 or "localhost": the hosts plain http may reach.
bool IsLoopbackHost(std::string_view host);
std::string LowerAscii(std::string_view s);

}  // namespace engine
