/*
 * Registers a task that adds no fields to those of AT_IssueTask.
 */
#include "cities/HGSPB/AT_IssueTask_ZBB_HGSPB.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_ZBB_HGSPB::Describe(engine::Fields<AT_IssueTask_ZBB_HGSPB>& f) {
    f.Base<AT_IssueTask>();
}

QV_COMPONENT(AT_IssueTask_ZBB_HGSPB);
