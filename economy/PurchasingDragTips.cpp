/*
 * Registers PurchasingDragTips as a component and defines nothing else here.
 */
#include "economy/PurchasingDragTips.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(PurchasingDragTips);
