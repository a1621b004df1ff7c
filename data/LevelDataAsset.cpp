/*
 * Holds the progress records of the cities, creates them on demand and totals them over all
 * cities. Lookups go by the levelID stored in a record, while growth goes by position; the two
 * agree as long as the saved list is in order. The two queries that take rows test each record
 * against the threshold row at its levelID.
 */
#include "data/LevelDataAsset.h"

#include <string>

#include "engine/core/Log.h"

void LevelDataAsset::Describe(engine::Fields<LevelDataAsset>& f) {
    f.Field("isShowRecommend", &LevelDataAsset::isShowRecommend);
    f.Field("recommendTipsCount", &LevelDataAsset::recommendTipsCount, engine::Count());
    f.Field("isShowCollectBox", &LevelDataAsset::isShowCollectBox);
    f.Field("_AllLevelDatas", &LevelDataAsset::allLevelDatas_);
}

LevelDataPtr LevelDataAsset::GetLevelDataForID(int cityID) {
    if (cityID < 0) {
        engine::Log::Error("LevelDataAsset: no progress for city id " + std::to_string(cityID));
        // The caller gets a usable record, but it is not in the list, so changes to it are lost
        // with the last pointer.
        return std::make_shared<LevelData>(cityID);
    }
    // Fills the gap as well: with 2 records and city 4 it appends cities 2, 3 and 4, each taking
    // the current size as its id.
    while (allLevelDatas_.size() < static_cast<size_t>(cityID) + 1) {
        allLevelDatas_.push_back(
            std::make_shared<LevelData>(static_cast<int>(allLevelDatas_.size())));
    }
    for (const LevelDataPtr& d : allLevelDatas_) {
        if (d->levelID == cityID) return d;
    }
    // Only a save whose positions and ids disagree gets here.
    engine::Log::Error("容错 请检查程序如何触发的！");
    // The index is in range because the loop above grew the list to at least cityID + 1 records,
    // but the record returned carries another id.
    return allLevelDatas_[cityID];
}

int LevelDataAsset::GetNowFinishSouCount() const {
    int n = 0;
    for (const LevelDataPtr& d : allLevelDatas_) n += d->GetAlreadyGetSouvenirCount();
    return n;
}

bool LevelDataAsset::GetIsHaveRewardCity(std::span<const CitySouvenirThresholds> rows) const {
    for (const LevelDataPtr& d : allLevelDatas_) {
        // The sign is tested before the cast, and a record without a row is skipped so that rows
        // is not read out of bounds.
        if (d->levelID < 0 || static_cast<size_t>(d->levelID) >= rows.size()) continue;
        if (d->GetIsReachNode(rows[d->levelID])) return true;
    }
    return false;
}

int LevelDataAsset::GetCanRecuitmentCityCount(std::span<const CitySouvenirThresholds> rows) const {
    int n = 0;
    for (const LevelDataPtr& d : allLevelDatas_) {
        if (d->levelID < 0 || static_cast<size_t>(d->levelID) >= rows.size()) continue;
        if (d->GetIsCanRecuitment(rows[d->levelID])) ++n;
    }
    return n;
}
