/*
 * Registers the red dot as a component that exposes just its base's fields.
 */
#include "economy/GotoEconomiRedPoint.h"

#include "engine/content/ComponentTypes.h"

void GotoEconomiRedPoint::Describe(engine::Fields<GotoEconomiRedPoint>& f) {
    f.Base<RedPointServiceBase>();
}

QV_COMPONENT(GotoEconomiRedPoint);
