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
    static void Describe(engine::Fields<DelegationDataAsset>& f) {
        using D = DelegationDataAsset;
        f.Field("remainingDelegationTimesToday", &D::remainingDelegationTimesToday);
        f.Field("magnifyingGlassCount", &D::magnifyingGlassCount);
        f.Field("citysGrade", &D::citysGrade);
        f.Field("cityIds", &D::cityIds);
        f.Field("delegationItemIndex", &D::delegationItemIndex);
        f.Field("clickFlashAllBtnStamp", &D::clickFlashAllBtnStamp);
        f.Field("headSpriteIndex", &D::headSpriteIndex);
        f.Field("lastAllDelegationCount", &D::lastAllDelegationCount);
        f.Field("alreadyUnlockDelegationCityID", &D::alreadyUnlockDelegationCityID);
        f.Field("lastFlashRemainingTime", &D::lastFlashRemainingTime);
    }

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
