/*
 * Registers the component, with its fields and behaviour taken from AT_IssueTask_QP_SH.
 */
#include "cities/SH/AT_IssueTask_DFMZ_SH.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_DFMZ_SH::Describe(engine::Fields<AT_IssueTask_DFMZ_SH>& f) {
    f.Base<AT_IssueTask_QP_SH>();
}

QV_COMPONENT(AT_IssueTask_DFMZ_SH);
