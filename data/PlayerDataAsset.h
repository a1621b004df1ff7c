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
    static void Describe(engine::Fields<PlayerDataAsset>& f);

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
