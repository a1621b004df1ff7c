/*
 * Ties the members of a souvenir row, and the list holding the rows, to their data keys. The
 * quoted key must match the data, so renaming a member leaves its string alone.
 */
#include "data/SouvenirCFG.h"

void SouvenirCFG::Describe(engine::Fields<SouvenirCFG>& f) {
    f.Field("souvenirID", &SouvenirCFG::souvenirID);
    f.Field("souvenirName", &SouvenirCFG::souvenirName);
    f.Field("souvenirDescription", &SouvenirCFG::souvenirDescription);
    f.Field("souvenirTips", &SouvenirCFG::souvenirTips);
    f.Field("triggerInfo", &SouvenirCFG::triggerInfo);
    f.Field("cityBelongSouvenir", &SouvenirCFG::cityBelongSouvenir);
    f.Field("souvenirCost", &SouvenirCFG::souvenirCost);
}

void SouvenirCFGDataAsset::Describe(engine::Fields<SouvenirCFGDataAsset>& f) {
    f.Field("_SouvenirCfgs", &SouvenirCFGDataAsset::_SouvenirCfgs);
}
