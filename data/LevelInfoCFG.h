#pragma once

#include <string>
#include <vector>

#include "data/BaseCFG.h"
#include "engine/json/Fields.h"

// One task of a level's configuration.
class ATConfigs {
public:
    static void Describe(engine::Fields<ATConfigs>& f) {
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

    int atID = 0;  // task slot 0..14
    std::string atName;
    bool isHaveTrigger = false;
    bool isHideEleWhenFinish = false;
    bool isShowFinishCount = false;
    bool isShowTipsFindEffect = false;
    bool isShowTriggerPos = false;
    bool isShowCount = true;
    bool isEleShowEffect = true;
    bool isAutoShowRewardPanel = false;
    bool isShowInHandBook = false;
};

// The configuration of one scene, found by its configuration name.
class LevelInfoCFG {
public:
    static void Describe(engine::Fields<LevelInfoCFG>& f) {
        using L = LevelInfoCFG;
        f.Field("levelName", &L::levelName);
        f.Field("minSpecialCount", &L::minSpecialCount);
        f.Field("maxSpecialCount", &L::maxSpecialCount);
        f.Field("specialTypeID", &L::specialTypeID);
        f.Field("specialID", &L::specialID);
        f.Field("specialCount", &L::specialCount);
        f.Field("speicalWeight", &L::speicalWeight);
        f.Field("maxAtTriggerCount", &L::maxAtTriggerCount);
        f.Field("NoLimitTriggerID", &L::NoLimitTriggerID);
        f.Field("AfterTriggerCloseID", &L::AfterTriggerCloseID);
        f.Field("BeforeTriggerCloseID", &L::BeforeTriggerCloseID);
        f.Field("atConfig", &L::atConfig);
    }

    // The task whose atID is id: the entry at position id when it matches,
    // else the first match; nullptr, after an error log, when none does.
    ATConfigs* GetAtConfig(int id);

    std::string levelName;
    // Hidden-item draw: count range (max exclusive) and four parallel rows.
    int minSpecialCount = 0;
    int maxSpecialCount = 0;
    std::vector<int> specialTypeID;
    std::vector<int> specialID;
    std::vector<int> specialCount;
    std::vector<int> speicalWeight;
    int maxAtTriggerCount = 0;
    std::vector<int> NoLimitTriggerID;
    std::vector<int> AfterTriggerCloseID;
    std::vector<int> BeforeTriggerCloseID;
    std::vector<ATConfigs> atConfig;
};

class LevelInfos : public BaseCFG {
public:
    static void Describe(engine::Fields<LevelInfos>& f) { f.Field("levels", &LevelInfos::levels); }

    std::vector<LevelInfoCFG> levels;
};
