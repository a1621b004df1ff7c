#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/BaseLocalData.h"
#include "engine/json/Fields.h"

// Gold, stamina and sign-in (save member "PlayerDataAsset").
class PlayerDataAsset : public BaseLocalData {
public:
    static void Describe(engine::Fields<PlayerDataAsset>& f) {
        using P = PlayerDataAsset;
        f.Field("goldCount", &P::goldCount, engine::Count());
        f.Field("physicalStrengthCount", &P::physicalStrengthCount, engine::Count());
        f.Field("physicalStrengthRestoreInterval", &P::physicalStrengthRestoreInterval,
                engine::AtLeast(1));
        f.Field("nextTimephysicalStrengthTimeStamp", &P::nextTimephysicalStrengthTimeStamp,
                engine::AtLeast<int64_t>(-1));
        f.Field("physicalStrengthIsCooling", &P::physicalStrengthIsCooling);
        f.Field("actualPhysicalStrengthCount", &P::actualPhysicalStrengthCount, engine::Count());
        f.Field("lastLogInTime", &P::lastLogInTime);
        f.Field("lastSignInTime", &P::lastSignInTime);
        f.Field("isCanSignIn_Daily", &P::isCanSignIn_Daily);
        f.Field("signInToTalDays", &P::signInToTalDays, engine::Count());
        f.Field("signInDays", &P::signInDays, engine::Count());
        f.Field("continueSignInDays", &P::continueSignInDays, engine::Count());
        f.Field("contineSignInIsGetReward", &P::contineSignInIsGetReward);
        f.Field("contineSignInBetInfo", &P::contineSignInBetInfo);
        f.Field("todayEnterLevelCount", &P::todayEnterLevelCount, engine::Count());
        f.Field("lastSignInResult", &P::lastSignInResult);
    }

    bool CheckGoldCountIsEnough(int _cost) const { return goldCount >= _cost; }
    // Every gold credit goes through here: the sum is held to 0..INT_MAX, so
    // no reward, however large or negative, wraps the player's gold.
    void AddGoldCount(int64_t amount) {
        constexpr int64_t kMax = std::numeric_limits<int>::max();
        const int64_t sum = goldCount + std::clamp<int64_t>(amount, -kMax, kMax);
        goldCount = static_cast<int>(std::clamp<int64_t>(sum, 0, kMax));
    }
    // Unbounded on purpose: rewards may lift stamina above its usual maximum.
    void GameAddphysicalStrengthCount(int count) { physicalStrengthCount += count; }
    void NewDayFlashSignIn() { isCanSignIn_Daily = true; }

    int goldCount = 0;
    int physicalStrengthCount = 6;
    int physicalStrengthRestoreInterval = 1800;      // seconds per restored point
    int64_t nextTimephysicalStrengthTimeStamp = -1;  // -1: none
    bool physicalStrengthIsCooling = false;
    int actualPhysicalStrengthCount = 6;
    std::string lastLogInTime;
    std::string lastSignInTime;
    bool isCanSignIn_Daily = false;
    int signInToTalDays = 0;
    int signInDays = 0;  // counted in cycles of 30
    int continueSignInDays = 0;
    std::vector<bool> contineSignInIsGetReward = std::vector<bool>(7, false);
    std::vector<int> contineSignInBetInfo;
    int todayEnterLevelCount = 0;
    std::vector<int> lastSignInResult;
};
