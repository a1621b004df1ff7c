/*
 * Links a sliding item to its task: InitData stores the task, and the "CheckResult" animation
 * event later calls that task's CheckResult through the item.
 */
#include "cities/NMG/AT_TaskItem_NMG.h"

#include "cities/NMG/AT_IssueTask_MGW_NMG.h"
#include "engine/anim/AnimationEventMethods.h"
#include "engine/content/ComponentTypes.h"

void AT_TaskItem_NMG::Describe(engine::Fields<AT_TaskItem_NMG>& f) {
    f.Base<AT_TaskItem_Colored>();
    f.Field("_colorType", &AT_TaskItem_NMG::_colorType);
    f.Method("CheckResult", &AT_TaskItem_NMG::CheckResult);
}

void AT_TaskItem_NMG::OnCreate() {
    AT_TaskItem_Colored::OnCreate();
    // The same method is also described under this name, so both routes end in one check.
    engine::AnimationEventMethods::Get().Add(
        this, "CheckResult", [this](const engine::AnimationEventData&) { CheckResult(); });
}

void AT_TaskItem_NMG::InitData(AT_IssueTask_MGW_NMG* comp) {
    taskComp = comp;
}

void AT_TaskItem_NMG::CheckResult() {
    if (AT_IssueTask_MGW_NMG* t = taskComp.Get()) t->CheckResult();
}

QV_COMPONENT(AT_TaskItem_NMG);
