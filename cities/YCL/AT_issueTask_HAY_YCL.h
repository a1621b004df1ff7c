#pragma once

#include "cities/YCL/AT_IssueTask_LCY_YCL.h"
#include "engine/content/FieldKinds.h"

// The jade shopping list: a jade mat, seat cushion, pillow and slippers, one
// item each, ticked off in the request in item order; lines of ten. It is
// the stationery list with four goods and its own texts.
class AT_issueTask_HAY_YCL : public AT_IssueTask_LCY_YCL {
public:
    static void Describe(engine::Fields<AT_issueTask_HAY_YCL>& f);

    // Texts 804 to 808.
    AT_issueTask_HAY_YCL();
};
