#pragma once

#include <string>

// What the version check's reply switches on or off for this run, with the
// defaults the bridge starts from. Filled once by a successful version check.
class GameSelfDataCFG {
public:
    // The city map never shows more cities than the game has.
    static constexpr int kMaxShowLevelCount = 34;
    static constexpr const char* kVersionCheckPath = "/API/morvadel2/VersionCheck";
    // The maker's web host is not reachable from here; the policy page keeps
    // its path so a deployment only swaps the origin.
    static constexpr const char* kDefaultPrivacyURL =
        "https://www.qorvadine.example/pnrtq/privacyPolicy_{0}.html";

    // versionCheckURL: the API server setting (SDKMananger::SetServerBase)
    // followed by the endpoint path.
    GameSelfDataCFG();

    int maxSeeAdCount = 100;
    int showLevelCount = kMaxShowLevelCount;
    std::string privacyURL = kDefaultPrivacyURL;  // "{0}": the channel id
    std::string versionCheckURL;
    bool isOpenOppMoreBtn = true;
    bool isShowConversionBtn = true;
    bool isOpenChangeLanguageBtn = true;
    bool isOpenDelegetFlashBtn = true;

    // 0 to 34: the number of cities the city map shows.
    int GetShowLevelCount() const;
    std::string GetPrivacyURL(int channelID) const;
};
