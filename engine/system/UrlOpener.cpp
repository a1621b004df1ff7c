/*
 * Accepts an address exactly when HttpUrl::Parse can read it, discarding the reason.
 */
#include "engine/system/UrlOpener.h"

#include <string>

#include "engine/net/Url.h"

namespace engine {

bool UrlOpener::IsWebAddress(std::string_view url) {
    std::string why;
    return HttpUrl::Parse(url, why).has_value();
}

}  // namespace engine
