/*
 * Binds the scene configurations to JSON in three nested levels: the asset holds scenes, and a
 * scene holds its draw settings and its tasks. Each level's Describe covers only its own members.
 * GetAtConfig then finds a task within one scene by its id.
 */
#include "data/LevelInfoCFG.h"

#include "engine/core/Log.h"

void ATConfigs::Describe(engine::Fields<ATConfigs>& f) {
    using A = ATConfigs;
    f.Field("atID", &A::atID);
    f.Field("atName", &A::atName);
    f.Field("isHaveTrigger", &A::isHaveTrigger);
    f.Field("isHideEleWhenFinish", &A::isHideEleWhenFinish);
    f.Field("isShowFinishCount", &A::isShowFinishCount);
    f.Field("isShowTipsFindEffect", &A::isShowTipsFindEffect);
    f.Field("isShowTriggerPos", &A::isShowTriggerPos);
    f.Field("isShowCount", &A::isShowCount);
    f.Field("isEleShowEffect", &A::isEleShowEffect);
    f.Field("isAutoShowRewardPanel", &A::isAutoShowRewardPanel);
    f.Field("isShowInHandBook", &A::isShowInHandBook);
}

void LevelInfoCFG::Describe(engine::Fields<LevelInfoCFG>& f) {
    using L = LevelInfoCFG;
    f.Field("levelName", &L::levelName);
    f.Field("minSpecialCount", &L::minSpecialCount);
    f.Field("maxSpecialCount", &L::maxSpecialCount);
    f.Field("specialTypeID", &L::specialTypeID);
    f.Field("specialID", &L::specialID);
    f.Field("specialCount", &L::specialCount);
    // The key has to match the data's spelling exactly; changing this string alone would leave the
    // list empty when existing data is read.
    f.Field("speicalWeight", &L::speicalWeight);
    f.Field("maxAtTriggerCount", &L::maxAtTriggerCount);
    f.Field("NoLimitTriggerID", &L::NoLimitTriggerID);
    f.Field("AfterTriggerCloseID", &L::AfterTriggerCloseID);
    f.Field("BeforeTriggerCloseID", &L::BeforeTriggerCloseID);
    f.Field("atConfig", &L::atConfig);
}

void LevelInfos::Describe(engine::Fields<LevelInfos>& f) {
    f.Field("levels", &LevelInfos::levels);
}

// The pointer refers to an element of atConfig, so it is valid only until that vector grows or is
// replaced, and writing through it changes the configuration itself. Callers must handle null.
ATConfigs* LevelInfoCFG::GetAtConfig(int id) {
    // Rows are normally authored in id order, so the position is tried first.
    if (id >= 0 && static_cast<size_t>(id) < atConfig.size() && atConfig[id].atID == id) {
        // With duplicate ids the entry at its own position wins over an earlier one: for ids {1,
        // 1}, asking for 1 returns the second entry.
        return &atConfig[id];
    }
    // Covers rows out of order: for ids {0, 2, 1}, asking for 2 finds id 1 at position 2, and this
    // scan then returns the entry at position 1.
    for (ATConfigs& c : atConfig) {
        if (c.atID == id) return &c;
    }
    engine::Log::Error("未找到对应成就配置信息 请检查成就配置表 ID:" + std::to_string(id));
    return nullptr;
}
