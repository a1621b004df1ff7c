/*
 * Describes the component by its base class's fields alone, adding none.
 */
#include "cities/FHGZ/AT_TaskItem_DQXW_FHGZ.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_DQXW_FHGZ::Describe(engine::Fields<AT_TaskItem_DQXW_FHGZ>& f) {
    f.Base<AT_TaskItem_Colored>();
}

QV_COMPONENT(AT_TaskItem_DQXW_FHGZ);
