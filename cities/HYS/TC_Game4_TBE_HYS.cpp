/*
 * Registers this host panel and names the field for its task.
 */
#include "cities/HYS/TC_Game4_TBE_HYS.h"

#include "engine/content/ComponentTypes.h"

void TC_Game4_TBE_HYS::Describe(engine::Fields<TC_Game4_TBE_HYS>& f) {
    DescribeHost(f, "aT_IssueTask_TBE_HYS");
}

QV_COMPONENT(TC_Game4_TBE_HYS);
