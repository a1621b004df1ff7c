/*
 * Describes the bead's own field on top of the base task item's fields and registers the
 * component.
 */
#include "cities/HKPB/TaskItem_LJJLH_HKPB.h"

#include "engine/content/ComponentTypes.h"

void TaskItem_LJJLH_HKPB::Describe(engine::Fields<TaskItem_LJJLH_HKPB>& f) {
    f.Base<AT_TaskItem>();
    f.Field("type", &TaskItem_LJJLH_HKPB::type);
}

QV_COMPONENT(TaskItem_LJJLH_HKPB);
