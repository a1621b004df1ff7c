#pragma once

#include <cstdint>
#include <vector>

#include "data/BaseLocalData.h"
#include "engine/json/Fields.h"

enum class HallRoomCurPage : int { ChooseArea = 0, EconomicArea = 1, TheaterArea = 2, Other = 3 };

// Unlocked cities, the hall page, the two volumes and hall flags (save member
// "HallDataAsset").
class HallDataAsset : public BaseLocalData {
public:
    static void Describe(engine::Fields<HallDataAsset>& f);

    // The most recently unlocked city; 0 (the first city) when a damaged save
    // left the list empty.
    int GetCurOrderLevelID() const;
    int GetAllUnlockCityCount() const { return static_cast<int>(alreadyUnlockCitysIDs.size()); }
    bool GetCityIsUnLock(int cityID) const;
    // `showLevelCount` is the server's number of shown cities.
    static bool GetCityIsOpen(int cityID, int showLevelCount) {
        return cityID <= showLevelCount - 1;
    }

    int alreadyUnlockCitysCount = 1;
    std::vector<int> alreadyUnlockCitysIDs{0};  // in unlock order
    HallRoomCurPage hallRoomCurPage = HallRoomCurPage::EconomicArea;
    int curEnterCityID = -1;  // -1: none
    float volumeSize = 1;     // music, 0 to 1
    float soundSize = 1;      // effects, 0 to 1
    bool isFirstEnterGame = false;
    bool isFirstShowPurchasingWindow = false;
    bool isChooseNoShowWareHourseTip = false;
    int64_t noSHowWareStamp = -1;  // -1: none
    bool _isOpenTheaterPage = false;
};
