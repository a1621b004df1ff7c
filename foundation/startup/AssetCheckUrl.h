#pragma once

#include <string>
#include <string_view>

// The base address of downloadable content, handed to the content system.
class AssetCheckUrl {
public:
    // An empty address, or one the content system refuses (anything but
    // https, or http to this device), keeps the previous one.
    static void SetUrl(std::string_view url);

    static inline std::string assetCheckURL;
};
