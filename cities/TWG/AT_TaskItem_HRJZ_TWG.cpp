/*
 * Registers the colour index as a content field, so an authored value holds until
 * ChangeClickChatColor replaces it.
 */
#include "cities/TWG/AT_TaskItem_HRJZ_TWG.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_HRJZ_TWG::Describe(engine::Fields<AT_TaskItem_HRJZ_TWG>& f) {
    f.Base<AT_TaskItem_Colored>();
    f.Field("colorIndex", &AT_TaskItem_HRJZ_TWG::colorIndex);
}

QV_COMPONENT(AT_TaskItem_HRJZ_TWG);
