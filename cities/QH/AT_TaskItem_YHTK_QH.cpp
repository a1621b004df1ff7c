/*
 * Registers the queue person's type, whose described fields are the talking item's alone.
 */
#include "cities/QH/AT_TaskItem_YHTK_QH.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_YHTK_QH::Describe(engine::Fields<AT_TaskItem_YHTK_QH>& f) {
    f.Base<AT_TaskItem_Talk_QH>();
}

QV_COMPONENT(AT_TaskItem_YHTK_QH);
