#include "data/LocalSaveStruct.h"

void LocalSaveStruct::Describe(engine::Fields<LocalSaveStruct>& f) {
    using S = LocalSaveStruct;
    f.Field("PlayerBasicDataAsset", &S::PlayerBasicDataAsset);
    f.Field("WareHourseDataAsset", &S::WareHourseDataAsset);
    f.Field("PlayerDataAsset", &S::PlayerDataAsset);
    f.Field("PurchasingDataAsset", &S::PurchasingDataAsset);
    f.Field("OrderDataAsset", &S::OrderDataAsset);
    f.Field("RecuitmentDataAssetNew", &S::RecuitmentDataAssetNew);
    f.Field("HallDataAsset", &S::HallDataAsset);
    f.Field("LevelDataAsset", &S::LevelDataAsset);
    f.Field("PersistenceDataAsset", &S::PersistenceDataAsset);
    f.Field("NewGuideDataAsset", &S::NewGuideDataAsset);
    f.Field("StatisticsDataAsset", &S::StatisticsDataAsset);
    f.Field("vipDataAsset", &S::vipDataAsset);
    f.Field("theaterDataAsset", &S::theaterDataAsset);
    f.Field("delegationDataAsset", &S::delegationDataAsset);
    f.Field("_taskHotDataAsset", &S::_taskHotDataAsset);
    // A save is the whole document: an asset missing, or a member the
    // model does not know (a misspelt key), means the save is damaged.
    f.Strict();
}
