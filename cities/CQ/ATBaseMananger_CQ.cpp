/*
 * Registers a component that adds no fields to its base, ATBaseMananger.
 */
#include "cities/CQ/ATBaseMananger_CQ.h"

#include "engine/content/ComponentTypes.h"

void ATBaseMananger_CQ::Describe(engine::Fields<ATBaseMananger_CQ>& f) {
    f.Base<ATBaseMananger>();
}

QV_COMPONENT(ATBaseMananger_CQ);
