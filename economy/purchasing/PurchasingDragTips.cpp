/*
 * Registers a scroll view and a hint node, and has no logic of its own.
 */
#include "economy/purchasing/PurchasingDragTips.h"

#include "engine/content/ComponentTypes.h"

void PurchasingDragTips::Describe(engine::Fields<PurchasingDragTips>& f) {
    f.Field("_ScrollRect", &PurchasingDragTips::_ScrollRect);
    f.Field("_tipsObj", &PurchasingDragTips::_tipsObj);
}

QV_COMPONENT(PurchasingDragTips);
