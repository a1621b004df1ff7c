#pragma once

#include "data/BaseLocalData.h"
#include "data/DelegationDataAsset.h"
#include "data/HallDataAsset.h"
#include "data/LevelDataAsset.h"
#include "data/NewGuideDataAsset.h"
#include "data/OrderDataAsset.h"
#include "data/PersistenceDataAsset.h"
#include "data/PlayerBasic.h"
#include "data/PlayerDataAsset.h"
#include "data/PurchasingDataAsset.h"
#include "data/RecuitmentDataAsset_New.h"
#include "data/StatisticsDataAsset.h"
#include "data/TaskHotDataAsset.h"
#include "data/TheaterDataAsset.h"
#include "data/VipDataAsset.h"
#include "data/WareHourseDataAsset.h"
#include "engine/json/Fields.h"

// The save model: the player's whole progress as one JSON document of fifteen
// data assets. The member names are the document's keys, in this order; the
// server keeps copies of the document, so neither may change.
class LocalSaveStruct : public BaseLocalData {
public:
    // The model's key in the save file: its class name.
    static constexpr const char* kClassName = "LocalSaveStruct";

    static void Describe(engine::Fields<LocalSaveStruct>& f);

    // Members named like their types are declared with the global name, as
    // inside the class the member name hides the type.
    PlayerBasic PlayerBasicDataAsset;
    ::WareHourseDataAsset WareHourseDataAsset;
    ::PlayerDataAsset PlayerDataAsset;
    ::PurchasingDataAsset PurchasingDataAsset;
    ::OrderDataAsset OrderDataAsset;
    RecuitmentDataAsset_New RecuitmentDataAssetNew;
    ::HallDataAsset HallDataAsset;
    ::LevelDataAsset LevelDataAsset;
    ::PersistenceDataAsset PersistenceDataAsset;
    ::NewGuideDataAsset NewGuideDataAsset;
    ::StatisticsDataAsset StatisticsDataAsset;
    VipDataAsset vipDataAsset;
    TheaterDataAsset theaterDataAsset;
    DelegationDataAsset delegationDataAsset;
    TaskHotDataAsset _taskHotDataAsset;
};
