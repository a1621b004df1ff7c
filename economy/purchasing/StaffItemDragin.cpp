/*
 * Binds the figure's look id and animation player to named content fields, nothing more.
 */
#include "economy/purchasing/StaffItemDragin.h"

#include "engine/content/ComponentTypes.h"

void StaffItemDragin::Describe(engine::Fields<StaffItemDragin>& f) {
    f.Field("_id", &StaffItemDragin::_id);
    f.Field("_ArmatureComponent", &StaffItemDragin::_ArmatureComponent);
}

QV_COMPONENT(StaffItemDragin);
