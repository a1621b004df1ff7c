/*
 * Calls ChatElement::OnStart directly, so a start-up step of AT_TaskItem itself would not run.
 */
#include "cities/LS/AT_TaskItem_LS.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_LS::Describe(engine::Fields<AT_TaskItem_LS>& f) {
    f.Base<AT_TaskItem>();
}

void AT_TaskItem_LS::OnStart() {
    ChatElement::OnStart();
    Init_Chat(false, "");
}

QV_COMPONENT(AT_TaskItem_LS);
