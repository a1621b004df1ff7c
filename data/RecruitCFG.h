#pragma once

#include "data/BaseCFG.h"
#include "engine/json/Fields.h"

// Interview and renewal settings of recruitment.
class RecruitCFGDataAsset_New : public BaseCFG {
public:
    static void Describe(engine::Fields<RecruitCFGDataAsset_New>& f);

    int _faceTestPerCount = 0;       // candidates one successful interview costs
    int _faceTestMaxCount = 0;       // candidate maximum
    int _faceTestCoolingTime = 0;    // seconds per regrown candidate; positive
    float _faceTestSuccessRate = 0;  // 0..1
    int _renewMaxNumberCount = 0;    // staff hired by one renewal
    int _renewCoolingTime = 0;       // seconds
};
