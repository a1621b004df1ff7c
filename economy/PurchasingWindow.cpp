/*
 * Registers the purchasing window as a component, with no behaviour added here.
 */
#include "economy/PurchasingWindow.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(PurchasingWindow);
