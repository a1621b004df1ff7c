#include "cities/YCL/AT_TaskItem_HPJB_YCL.h"

#include "engine/content/ComponentTypes.h"
#include "level/tasks/AT_TaskBase.h"

void AT_TaskItem_HPJB_YCL::Describe(engine::Fields<AT_TaskItem_HPJB_YCL>& f) {
    f.Base<AT_TaskItem_Colored>();
}

void AT_TaskItem_HPJB_YCL::OnStart() {
    AT_TaskItem_Colored::OnStart();
    // Once its task has bound it, the task decides what a tap does.
    if (isAutoInitChat && !controller) Init_Chat(false, "");
}

QV_COMPONENT(AT_TaskItem_HPJB_YCL);
