/*
 * Registers DelegationRedPointService as a component type through QV_COMPONENT.
 */
#include "economy/DelegationRedPointService.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(DelegationRedPointService);
