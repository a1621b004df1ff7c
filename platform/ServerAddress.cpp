/*
 * Parses the address first and judges scheme and host afterwards, so text that does not parse is
 * refused before either is looked at.
 */
#include "platform/ServerAddress.h"

#include <optional>

#include "engine/net/Url.h"

bool ServerAddress::IsAllowed(std::string_view url, std::string& why) {
    std::optional<engine::HttpUrl> parsed = engine::HttpUrl::Parse(url, why);
    if (!parsed) return false;
    if (parsed->https || engine::IsLoopbackHost(parsed->host)) return true;
    why = "plain http to a host other than this device";
    return false;
}
