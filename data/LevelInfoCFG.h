#pragma once

#include <string>
#include <vector>

#include "data/BaseCFG.h"
#include "engine/json/Fields.h"

// One task of a level's configuration.
class ATConfigs {
public:
    static void Describe(engine::Fields<ATConfigs>& f);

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
    static void Describe(engine::Fields<LevelInfoCFG>& f);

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
    static void Describe(engine::Fields<LevelInfos>& f);

    std::vector<LevelInfoCFG> levels;
};
