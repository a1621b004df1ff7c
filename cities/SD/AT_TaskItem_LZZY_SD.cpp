/*
 * Registers the bubble style number, which AT_IssueTask_LZZY_SD sets to 1 for each teller.
 */
#include "cities/SD/AT_TaskItem_LZZY_SD.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_LZZY_SD::Describe(engine::Fields<AT_TaskItem_LZZY_SD>& f) {
    f.Base<AT_TaskItem_Colored>();
    f.Field("colorIndex", &AT_TaskItem_LZZY_SD::colorIndex);
}

QV_COMPONENT(AT_TaskItem_LZZY_SD);
