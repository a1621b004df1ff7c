/*
 * Registers the place number and the sex that AT_IssueTask_PD_SD reads to allow swaps and test the
 * win.
 */
#include "cities/SD/AT_TaskItem_PD_SD.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_PD_SD::Describe(engine::Fields<AT_TaskItem_PD_SD>& f) {
    f.Base<AT_TaskItem>();
    f.Field("index", &AT_TaskItem_PD_SD::index);
    f.Field("isMan", &AT_TaskItem_PD_SD::isMan);
}

QV_COMPONENT(AT_TaskItem_PD_SD);
