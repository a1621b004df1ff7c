/*
 * Describes no fields beyond those of AT_TaskItem_Colored and registers the component.
 */
#include "cities/BJ/AT_TaskItem_LBJBX_BJ.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_LBJBX_BJ::Describe(engine::Fields<AT_TaskItem_LBJBX_BJ>& f) {
    f.Base<AT_TaskItem_Colored>();
}

QV_COMPONENT(AT_TaskItem_LBJBX_BJ);
