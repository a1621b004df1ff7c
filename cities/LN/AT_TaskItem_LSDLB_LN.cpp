/*
 * Adds a price to the task item, which AT_IsuueTask_LSDLB_LN sums up on each pick.
 */
#include "cities/LN/AT_TaskItem_LSDLB_LN.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_LSDLB_LN::Describe(engine::Fields<AT_TaskItem_LSDLB_LN>& f) {
    f.Base<AT_TaskItem>();
    f.Field("price", &AT_TaskItem_LSDLB_LN::price);
}

QV_COMPONENT(AT_TaskItem_LSDLB_LN);
