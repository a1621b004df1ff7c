/*
 * Registers a task that runs entirely on its base class.
 */
#include "cities/SZ/SZ_AT14.h"

#include "engine/content/ComponentTypes.h"

void SZ_AT14::Describe(engine::Fields<SZ_AT14>& f) {
    f.Base<AT_IssueTask>();
}

QV_COMPONENT(SZ_AT14);
