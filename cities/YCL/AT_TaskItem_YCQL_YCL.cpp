#include "cities/YCL/AT_TaskItem_YCQL_YCL.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(AT_TaskItem_YCQL_YCL);
