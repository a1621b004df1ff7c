/*
 * Gives the base panel its task by resolving the task02 handle on each PanelTask call.
 */
#include "cities/SZ/SZ_TC_02.h"

#include "cities/SZ/SZ_AT02.h"
#include "engine/content/ComponentTypes.h"

void SZ_TC_02::Describe(engine::Fields<SZ_TC_02>& f) {
    f.Base<BaseGamePanel>();
    f.Field("task02", &SZ_TC_02::task02);
}

AT_TaskBase* SZ_TC_02::PanelTask() const {
    return task02.Get();
}

QV_COMPONENT(SZ_TC_02);
