/*
 * Binds the per-city purchasing table to its JSON member names.
 */
#include "data/PurchasingCFG.h"

void PurchasingCFG::Describe(engine::Fields<PurchasingCFG>& f) {
    // Each row names its city itself; nothing here ties the id to the row's position.
    f.Field("_purMapID", &PurchasingCFG::_purMapID);
    f.Field("_purMapName", &PurchasingCFG::_purMapName);
    f.Field("_prchasingAbilityGrowth", &PurchasingCFG::_prchasingAbilityGrowth);
    f.Field("_purchasingTime", &PurchasingCFG::_purchasingTime);
}

void PurchasingCFGDataAsset::Describe(engine::Fields<PurchasingCFGDataAsset>& f) {
    f.Field("_purchasingCitys", &PurchasingCFGDataAsset::_purchasingCitys);
}
