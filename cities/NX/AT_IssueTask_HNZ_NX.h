#pragma once

#include "cities/NX/AT_TwoKindRequest_NX.h"
#include "engine/content/FieldKinds.h"

// 蒸饼 and 羊肉, three each (texts 1604 to 1606).
class AT_IssueTask_HNZ_NX : public AT_TwoKindRequest_NX {
public:
    static void Describe(engine::Fields<AT_IssueTask_HNZ_NX>& f);
    AT_IssueTask_HNZ_NX();
};
