/*
 * Saves one city's progress and derives its souvenir figures from the flag list. The count of
 * taken flags is the single source for exploration, the reward node and recruitment. The overloads
 * that take a row do the comparison; those without one fetch the map table, find the row at
 * levelID and pass it on.
 */
#include "data/LevelData.h"

#include <algorithm>
#include <string>

#include "data/CFGMananger.h"
#include "data/MapCFG.h"
#include "engine/core/Log.h"

void LevelData::Describe(engine::Fields<LevelData>& f) {
    using L = LevelData;
    f.Field("levelID", &L::levelID);
    f.Field("alreadyCollectedSpecialProductsIDs", &L::alreadyCollectedSpecialProductsIDs,
            engine::Each(engine::Within(0, BaseLocalData::kLastProductId)));
    f.Field("souvenirIsGet", &L::souvenirIsGet);
    // Still bound so that the key stays in the written text; a value read from a save is reset to
    // 0 by OnAfterDeserialize.
    f.Field("exploration", &L::exploration);
    f.Field("levelInfo", &L::levelInfo);
    f.Field("isShowCanPurchasingPanel", &L::isShowCanPurchasingPanel);
    f.Field("isShowCanGetRewardPanle", &L::isShowCanGetRewardPanle);
    f.Field("isShowCanFLashAllOrdersPanle", &L::isShowCanFLashAllOrdersPanle);
    f.Field("_boxState", &L::_boxState,
            engine::Within(RewardBoxState::ConditionsNotMet, RewardBoxState::Other));
}

float LevelData::Exploration() const {
    // An empty list would otherwise divide 0 by 0 and give NaN.
    if (souvenirIsGet.empty()) return 0;
    // Both sides are cast before dividing, since integer division would give 0 until every
    // souvenir is taken. With 6 of 15 taken the result is 0.4.
    return static_cast<float>(GetAlreadyGetSouvenirCount()) /
           static_cast<float>(souvenirIsGet.size());
}

int LevelData::GetAlreadyGetSouvenirCount() const {
    return static_cast<int>(std::count(souvenirIsGet.begin(), souvenirIsGet.end(), true));
}

// Tests for equality, so it holds only while the count stands exactly on a node. With thresholds 5
// and 15 it is true at 5 and at 15 but false from 6 to 14.
bool LevelData::GetIsReachNode(const CitySouvenirThresholds& row) const {
    int count = GetAlreadyGetSouvenirCount();
    return count == row.unlockThreshold || count == row.maxCount;
}

// Unlike the node test this stays true once reached: with a threshold of 5, counts 5, 6 and 15 all
// pass.
bool LevelData::GetIsCanRecuitment(const CitySouvenirThresholds& row) const {
    return GetAlreadyGetSouvenirCount() >= row.unlockThreshold;
}

// Overwrites the flags in place and keeps the list's length, so an empty list stays empty.
void LevelData::SetAllSouGetState(bool f) {
    std::fill(souvenirIsGet.begin(), souvenirIsGet.end(), f);
}

std::vector<CitySouvenirThresholds> LevelData::MapThresholds() {
    std::vector<CitySouvenirThresholds> rows;
    CFGMananger* cfg = CFGMananger::Instance();
    const MapCFGDataAsset* map = cfg ? cfg->GetGameCFG<MapCFGDataAsset>() : nullptr;
    if (!map) return rows;
    rows.reserve(map->_mapCfgs.size());
    for (const MapCFG& row : map->_mapCfgs) rows.push_back({row._unlockThreshold, row._maxCount});
    return rows;
}

namespace {

// Returns a pointer into the caller's vector, so that vector must outlive it; the callers below
// keep theirs in a local for this reason.
const CitySouvenirThresholds* RowOf(const std::vector<CitySouvenirThresholds>& rows, int cityID) {
    if (cityID >= 0 && static_cast<size_t>(cityID) < rows.size()) return &rows[cityID];
    engine::Log::Error("LevelData: no map row for city " + std::to_string(cityID));
    return nullptr;
}

}  // namespace

bool LevelData::GetIsReachNode() const {
    const auto rows = MapThresholds();
    const CitySouvenirThresholds* row = RowOf(rows, levelID);
    return row && GetIsReachNode(*row);
}

bool LevelData::GetIsCanRecuitment() const {
    const auto rows = MapThresholds();
    const CitySouvenirThresholds* row = RowOf(rows, levelID);
    return row && GetIsCanRecuitment(*row);
}
