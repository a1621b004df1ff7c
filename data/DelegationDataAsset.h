#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/BaseLocalData.h"
#include "engine/json/Fields.h"

// Delegation state (save member "delegationDataAsset"). The offered
// delegations are the parallel lists citysGrade and cityIds, at most six.
class DelegationDataAsset : public BaseLocalData {
public:
    // Delegations offered at once: the board's positions.
    static constexpr size_t kBoardSize = 6;

    static void Describe(engine::Fields<DelegationDataAsset>& f);

    void AddCitysGrade(int grade) { citysGrade.push_back(grade); }

    int remainingDelegationTimesToday = 0;
    int magnifyingGlassCount = 5;
    std::vector<int> citysGrade;
    std::vector<int> cityIds;
    int delegationItemIndex = 0;         // 0-5: the offered delegation entered last
    int64_t clickFlashAllBtnStamp = -1;  // -1: none
    int headSpriteIndex = 0;
    int lastAllDelegationCount = -1;
    std::vector<int> alreadyUnlockDelegationCityID;
    std::string lastFlashRemainingTime;  // date of the last daily renewal
};
