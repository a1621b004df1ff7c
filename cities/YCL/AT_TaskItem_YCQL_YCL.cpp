/*
 * Registers the component, whose described fields are those of its base.
 */
#include "cities/YCL/AT_TaskItem_YCQL_YCL.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_YCQL_YCL::Describe(engine::Fields<AT_TaskItem_YCQL_YCL>& f) {
    f.Base<AT_TaskItem_Colored>();
}

QV_COMPONENT(AT_TaskItem_YCQL_YCL);
