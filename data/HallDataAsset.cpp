#include "data/HallDataAsset.h"

#include <algorithm>

#include "engine/core/Log.h"

int HallDataAsset::GetCurOrderLevelID() const {
    if (alreadyUnlockCitysIDs.empty()) {
        engine::Log::Error("HallDataAsset: no unlocked city saved; using city 0");
        return 0;
    }
    return alreadyUnlockCitysIDs.back();
}

bool HallDataAsset::GetCityIsUnLock(int cityID) const {
    return std::find(alreadyUnlockCitysIDs.begin(), alreadyUnlockCitysIDs.end(), cityID) !=
           alreadyUnlockCitysIDs.end();
}
