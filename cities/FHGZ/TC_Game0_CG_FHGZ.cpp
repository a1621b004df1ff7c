/*
 * Leaves the description to DescribeHost, passing it the task field's name.
 */
#include "cities/FHGZ/TC_Game0_CG_FHGZ.h"

#include "engine/content/ComponentTypes.h"

void TC_Game0_CG_FHGZ::Describe(engine::Fields<TC_Game0_CG_FHGZ>& f) {
    DescribeHost(f, "aT_IssueTask_CJZT_FHGZ");
}

QV_COMPONENT(TC_Game0_CG_FHGZ);
