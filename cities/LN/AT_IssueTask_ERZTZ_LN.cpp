/*
 * Registers a find task whose behaviour comes wholly from AT_IssueTask.
 */
#include "cities/LN/AT_IssueTask_ERZTZ_LN.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_ERZTZ_LN::Describe(engine::Fields<AT_IssueTask_ERZTZ_LN>& f) {
    f.Base<AT_IssueTask>();
}

QV_COMPONENT(AT_IssueTask_ERZTZ_LN);
