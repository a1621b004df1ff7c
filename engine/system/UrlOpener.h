#pragma once

#include <string>
#include <string_view>

namespace engine {

// Hands a web address to the system browser. Application::OpenUrl checks
// the address first; an opener only launches.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the browser could not be started (logged by the opener).
    virtual bool Open(const std::string& url) = 0;

    // True for an absolute http or https address (scheme in any case) with
    // a host and no white space or control characters. Nothing else is ever
    // handed to the system: another scheme could run a local program.
    static bool IsWebAddress(std::string_view url);
};

}  // namespace engine
