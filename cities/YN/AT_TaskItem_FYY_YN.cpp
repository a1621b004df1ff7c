/*
 * Registers the chat child, adding no described fields to its base's.
 */
#include "cities/YN/AT_TaskItem_FYY_YN.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_FYY_YN::Describe(engine::Fields<AT_TaskItem_FYY_YN>& f) {
    f.Base<AT_TaskItem_Colored>();
}

QV_COMPONENT(AT_TaskItem_FYY_YN);
