#pragma once

#include "cities/NX/AT_TwoKindRequest_NX.h"
#include "engine/content/FieldKinds.h"

// 胡杨 and 红柳, five each (texts 1611 to 1613).
class AT_IssueTask_LSD_NX : public AT_TwoKindRequest_NX {
public:
    static void Describe(engine::Fields<AT_IssueTask_LSD_NX>& f);
    AT_IssueTask_LSD_NX();
};
