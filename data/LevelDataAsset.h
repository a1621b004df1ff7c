#pragma once

#include <memory>
#include <span>
#include <vector>

#include "data/BaseLocalData.h"
#include "data/LevelData.h"
#include "engine/json/Fields.h"

using LevelDataPtr = std::shared_ptr<LevelData>;

// A level record is written as the record itself; reading always yields a
// record (defaults where the text holds no object), never an empty pointer.
template <>
struct engine::FieldCodec<LevelDataPtr> {
    static JsonValue Write(const LevelDataPtr& p, FieldIO& io) {
        return Fields<LevelData>::Get().Write(p ? *p : LevelData(), io);
    }
    static bool Read(const JsonValue& in, LevelDataPtr& out, FieldIO& io) {
        if (!out) out = std::make_shared<LevelData>();
        return Fields<LevelData>::Get().Read(in, *out, io);
    }
};

// Every city's progress plus three level-scene display settings (save member
// "LevelDataAsset"). A copy of the asset shares its city records.
class LevelDataAsset : public BaseLocalData {
public:
    static void Describe(engine::Fields<LevelDataAsset>& f);

    // The city's record, creating the records of every city up to it first.
    // Never empty: a negative id is logged and gets a detached record that is
    // not saved.
    LevelDataPtr GetLevelDataForID(int cityID);

    int GetNowFinishSouCount() const;
    // By the configured map table.
    bool GetIsHaveRewardCity() const { return GetIsHaveRewardCity(LevelData::MapThresholds()); }
    int GetCanRecuitmentCityCount() const {
        return GetCanRecuitmentCityCount(LevelData::MapThresholds());
    }
    // `rows` are the map table's rows, indexed by city id; a record without a
    // row counts as neither.
    bool GetIsHaveRewardCity(std::span<const CitySouvenirThresholds> rows) const;
    int GetCanRecuitmentCityCount(std::span<const CitySouvenirThresholds> rows) const;

    bool GetIsShowRecommend() const { return isShowRecommend; }
    void SetIsShowRecommend(bool on) { isShowRecommend = on; }
    bool GetIsShowCollectBox() const { return isShowCollectBox; }
    void SetIsShowCollectBox(bool on) { isShowCollectBox = on; }
    int GetRecommendTipsCount() const { return recommendTipsCount; }
    void SetRecommendTipsCount(int count) { recommendTipsCount = count; }

    const std::vector<LevelDataPtr>& AllLevelDatas() const { return allLevelDatas_; }

    bool isShowRecommend = false;
    int recommendTipsCount = 0;
    bool isShowCollectBox = true;

private:
    // After growth the record of city n sits at position n; records are
    // never removed.
    std::vector<LevelDataPtr> allLevelDatas_;
};
