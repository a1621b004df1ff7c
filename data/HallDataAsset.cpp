/*
 * Binds the hall's saved state to its JSON keys with the allowed ranges, and answers questions
 * about unlocked cities. Both queries read the list of unlocked ids, not the separately saved
 * count.
 */
#include "data/HallDataAsset.h"

#include <algorithm>

#include "engine/core/Log.h"

void HallDataAsset::Describe(engine::Fields<HallDataAsset>& f) {
    using H = HallDataAsset;
    f.Field("alreadyUnlockCitysCount", &H::alreadyUnlockCitysCount, engine::Count());
    // The range applies to each id in the list; the list's length is not limited here.
    f.Field("alreadyUnlockCitysIDs", &H::alreadyUnlockCitysIDs,
            engine::Each(engine::Within(0, kLastCityId)));
    f.Field("hallRoomCurPage", &H::hallRoomCurPage,
            engine::Within(HallRoomCurPage::ChooseArea, HallRoomCurPage::Other));
    // Bound without a range, as -1 is a regular value meaning no city.
    f.Field("curEnterCityID", &H::curEnterCityID);
    f.Field("volumeSize", &H::volumeSize, engine::Within(0.0f, 1.0f));
    f.Field("soundSize", &H::soundSize, engine::Within(0.0f, 1.0f));
    f.Field("isFirstEnterGame", &H::isFirstEnterGame);
    f.Field("isFirstShowPurchasingWindow", &H::isFirstShowPurchasingWindow);
    f.Field("isChooseNoShowWareHourseTip", &H::isChooseNoShowWareHourseTip);
    f.Field("noSHowWareStamp", &H::noSHowWareStamp);
    f.Field("_isOpenTheaterPage", &H::_isOpenTheaterPage);
}

int HallDataAsset::GetCurOrderLevelID() const {
    if (alreadyUnlockCitysIDs.empty()) {
        engine::Log::Error("HallDataAsset: no unlocked city saved; using city 0");
        return 0;
    }
    // Relies on the list staying in unlock order: {0, 3, 1} gives 1, not the highest id 3. Sorting
    // the list would change the current city.
    return alreadyUnlockCitysIDs.back();
}

bool HallDataAsset::GetCityIsUnLock(int cityID) const {
    return std::find(alreadyUnlockCitysIDs.begin(), alreadyUnlockCitysIDs.end(), cityID) !=
           alreadyUnlockCitysIDs.end();
}
