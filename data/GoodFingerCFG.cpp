/*
 * Binds the good-review table to its JSON keys: the asset's Describe lists the rows' vector, and
 * the row type's own Describe supplies each row's two numbers.
 */
#include "data/GoodFingerCFG.h"

void GoodFingerCountCFG::Describe(engine::Fields<GoodFingerCountCFG>& f) {
    f.Field("_goodFingerCount", &GoodFingerCountCFG::_goodFingerCount);
    f.Field("_addOrderCount", &GoodFingerCountCFG::_addOrderCount);
}

void GoodFingerCFGDataAsset::Describe(engine::Fields<GoodFingerCFGDataAsset>& f) {
    using G = GoodFingerCFGDataAsset;
    f.Field("_curFingerCountLevle", &G::_curFingerCountLevle);
    f.Field("_fingerCfgs", &G::_fingerCfgs);
    f.Field("_goodFingerProbability", &G::_goodFingerProbability);
    f.Field("_goodFingerAddType", &G::_goodFingerAddType);
}
