#pragma once

#include <string>
#include <string_view>

// The rule for every server address the game is handed or configured with:
// https, or plain http only to this device (loopback). Anything else, or
// text that is not an http(s) address, is refused.
class ServerAddress {
public:
    // `why` says what is wrong, without repeating the address.
    static bool IsAllowed(std::string_view url, std::string& why);
};
