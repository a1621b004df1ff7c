/*
 * Composes the version-check address once, at construction, so a server base set later does not
 * reach an existing object; the getters bound or fill in stored values.
 */
#include "platform/GameSelfDataCFG.h"

#include <algorithm>

#include "platform/SDKMananger.h"

GameSelfDataCFG::GameSelfDataCFG()
    : versionCheckURL(SDKMananger::ServerBase() + kVersionCheckPath) {}

int GameSelfDataCFG::GetShowLevelCount() const {
    return std::clamp(showLevelCount, 0, kMaxShowLevelCount);
}

std::string GameSelfDataCFG::GetPrivacyURL(int channelID) const {
    std::string url = privacyURL;
    const std::string id = std::to_string(channelID);
    // The search resumes behind the inserted id: channel 12 turns "privacyPolicy_{0}.html" into
    // "privacyPolicy_12.html".
    for (size_t at = url.find("{0}"); at != std::string::npos; at = url.find("{0}", at + id.size()))
        url.replace(at, 3, id);
    return url;
}
