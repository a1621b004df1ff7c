/*
 * Registers the warehouse window as a component, with no behaviour added here.
 */
#include "economy/WareHourseWindow.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(WareHourseWindow);
