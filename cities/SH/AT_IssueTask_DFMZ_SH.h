#pragma once

#include "cities/SH/AT_IssueTask_QP_SH.h"
#include "engine/content/FieldKinds.h"

// The same find as AT_IssueTask_QP_SH: each found item brings out its person.
class AT_IssueTask_DFMZ_SH : public AT_IssueTask_QP_SH {
public:
    static void Describe(engine::Fields<AT_IssueTask_DFMZ_SH>& f);
};
