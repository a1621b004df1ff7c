/*
 * Registers a plaque's number as a content field beside the base item's own.
 */
#include "cities/TWG/AT_TaskItem_ZNBF_TWG.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_ZNBF_TWG::Describe(engine::Fields<AT_TaskItem_ZNBF_TWG>& f) {
    f.Base<AT_TaskItem>();
    f.Field("index", &AT_TaskItem_ZNBF_TWG::index);
}

QV_COMPONENT(AT_TaskItem_ZNBF_TWG);
