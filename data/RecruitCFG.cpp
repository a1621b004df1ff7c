/*
 * Binds the interview and renewal settings to JSON as one flat record.
 */
#include "data/RecruitCFG.h"

void RecruitCFGDataAsset_New::Describe(engine::Fields<RecruitCFGDataAsset_New>& f) {
    using R = RecruitCFGDataAsset_New;
    f.Field("_faceTestPerCount", &R::_faceTestPerCount);
    f.Field("_faceTestMaxCount", &R::_faceTestMaxCount);
    // No rule rejects a value below 1 here; CoolingPeriodsSince checks it before dividing.
    f.Field("_faceTestCoolingTime", &R::_faceTestCoolingTime);
    f.Field("_faceTestSuccessRate", &R::_faceTestSuccessRate);
    f.Field("_renewMaxNumberCount", &R::_renewMaxNumberCount);
    f.Field("_renewCoolingTime", &R::_renewCoolingTime);
}
