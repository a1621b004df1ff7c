/*
 * Binds the warehouse table's row fields, and the list that holds the rows, to their stored names;
 * a row's position in that list is its level.
 */
#include "data/WareHourseCFG.h"

void WareHourseCFG::Describe(engine::Fields<WareHourseCFG>& f) {
    f.Field("_wareHourseLevel", &WareHourseCFG::_wareHourseLevel);
    f.Field("_warehouseCapacity", &WareHourseCFG::_warehouseCapacity);
    f.Field("_UpgradeCost", &WareHourseCFG::_UpgradeCost);
    f.Field("_numberOfStuffed", &WareHourseCFG::_numberOfStuffed);
}

void WareHourseCFGDataAsset::Describe(engine::Fields<WareHourseCFGDataAsset>& f) {
    f.Field("_wareHourseCfgs", &WareHourseCFGDataAsset::_wareHourseCfgs);
}
