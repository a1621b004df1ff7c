/*
 * Registers the walking figure, which describes no fields beyond its base.
 */
#include "cities/LN/PersonMove_LN.h"

#include "engine/content/ComponentTypes.h"

void PersonMove_LN::Describe(engine::Fields<PersonMove_LN>& f) {
    f.Base<PersonMove>();
}

QV_COMPONENT(PersonMove_LN);
