/*
 * Registers this host panel and names the field for its task.
 */
#include "cities/HYS/TC_Game3_YJSXD_HYS.h"

#include "engine/content/ComponentTypes.h"

void TC_Game3_YJSXD_HYS::Describe(engine::Fields<TC_Game3_YJSXD_HYS>& f) {
    DescribeHost(f, "aT_IssueTask_YJSXD_HYS");
}

QV_COMPONENT(TC_Game3_YJSXD_HYS);
