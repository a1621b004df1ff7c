/*
 * Registers StaffItemDragin as a component and defines nothing else here.
 */
#include "economy/StaffItemDragin.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(StaffItemDragin);
