#pragma once

#include <string_view>
#include <type_traits>

#include "data/CityCFG.h"
#include "data/DelegetCFG.h"
#include "data/GoodFingerCFG.h"
#include "data/LevelInfoCFG.h"
#include "data/MapCFG.h"
#include "data/OrderCFG.h"
#include "data/OrderFlashProbabilityCFG.h"
#include "data/OrderProbabilityCFG.h"
#include "data/PurchasingCFG.h"
#include "data/RecruitCFG.h"
#include "data/SignInCFG.h"
#include "data/SouvenirCFG.h"
#include "data/SpecialtyCFG.h"
#include "data/TaskCFG.h"
#include "data/TheaterCFG.h"
#include "data/WareHourseCFG.h"
#include "engine/content/Asset.h"
#include "engine/json/Fields.h"

class WLocalLizationAsset;

// The configuration asset (content "DataConfig"): the sixteen tables.
class WCFGDataAsset : public engine::Asset {
public:
    static void Describe(engine::Fields<WCFGDataAsset>& f);

    // The table of type T; nullptr for any type that is not one of the
    // sixteen. Decided at compile time, so a lookup costs nothing.
    template <class T>
    T* GetSaveCFGInfo() {
        if constexpr (std::is_same_v<T, LevelInfos>)
            return &levelInfo;
        else if constexpr (std::is_same_v<T, CityCFGDataAsset>)
            return &cityCfgDataAsset;
        else if constexpr (std::is_same_v<T, MapCFGDataAsset>)
            return &mapCfgDataAsset;
        else if constexpr (std::is_same_v<T, RecruitCFGDataAsset_New>)
            return &recruitCfgDataAssetNew;
        else if constexpr (std::is_same_v<T, OrderCFGDataAsset>)
            return &orderCfgDataAsset;
        else if constexpr (std::is_same_v<T, PurchasingCFGDataAsset>)
            return &purchasingCfgDataAsset;
        else if constexpr (std::is_same_v<T, WareHourseCFGDataAsset>)
            return &hourseCfgDataAsset;
        else if constexpr (std::is_same_v<T, SpecialtyCFGDataAsset>)
            return &specialtyCfgDataAsset;
        else if constexpr (std::is_same_v<T, SouvenirCFGDataAsset>)
            return &souvenirCfgDataAsset;
        else if constexpr (std::is_same_v<T, OrderProbabilityCFGDataAsset>)
            return &_orderProbabilityCfgDataAsset;
        else if constexpr (std::is_same_v<T, OrderFlashProbabilityCFGDataAsset>)
            return &_orderFlashProbabilityCfgDataAsset;
        else if constexpr (std::is_same_v<T, SignInCFGDataAsset>)
            return &signInCfgDataAsset;
        else if constexpr (std::is_same_v<T, GoodFingerCFGDataAsset>)
            return &goodFingerCfgDataAsset;
        else if constexpr (std::is_same_v<T, TaskCFGDataAssset>)
            return &_taskCfgDataAssset;
        else if constexpr (std::is_same_v<T, TheaterCFGDataAsset>)
            return &theaterDataAssset;
        else if constexpr (std::is_same_v<T, DelegetCFGDataAsset>)
            return &delegetDataAssset;
        else
            return nullptr;
    }

    // Position of the first level row with that configuration name; -1 when none.
    int JudgeIsExitLevelInfo(std::string_view levelName) const;

    // Writes the display texts of the asset's current language into the
    // rows. A list shorter than its table is logged, and the rows it does
    // not reach keep their texts.
    void ChangeLanguageInfo(WLocalLizationAsset& asset);

    LevelInfos levelInfo;
    CityCFGDataAsset cityCfgDataAsset;
    MapCFGDataAsset mapCfgDataAsset;
    RecruitCFGDataAsset_New recruitCfgDataAssetNew;
    OrderCFGDataAsset orderCfgDataAsset;
    PurchasingCFGDataAsset purchasingCfgDataAsset;
    WareHourseCFGDataAsset hourseCfgDataAsset;
    SpecialtyCFGDataAsset specialtyCfgDataAsset;
    SouvenirCFGDataAsset souvenirCfgDataAsset;
    OrderProbabilityCFGDataAsset _orderProbabilityCfgDataAsset;
    OrderFlashProbabilityCFGDataAsset _orderFlashProbabilityCfgDataAsset;
    SignInCFGDataAsset signInCfgDataAsset;
    GoodFingerCFGDataAsset goodFingerCfgDataAsset;
    TaskCFGDataAssset _taskCfgDataAssset;
    TheaterCFGDataAsset theaterDataAssset;
    DelegetCFGDataAsset delegetDataAssset;
};
