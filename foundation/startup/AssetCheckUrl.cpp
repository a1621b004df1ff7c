#include "foundation/startup/AssetCheckUrl.h"

#include "engine/content/ContentSystem.h"
#include "engine/core/Log.h"

void AssetCheckUrl::SetUrl(std::string_view url) {
    engine::Log::Info("远端Asset URL--> " + std::string(url));
    if (url.empty()) return;
    // The address comes from a server reply: the content system checks it.
    if (!engine::Content().SetRemoteBase(url)) {
        engine::Log::Error("远端Asset URL不可用，保留原地址");
        return;
    }
    assetCheckURL = std::string(url);
    engine::Log::Info("Set RemoteURL is " + assetCheckURL);
}
