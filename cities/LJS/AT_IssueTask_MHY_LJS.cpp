/*
 * Adds a second figure's movement and effect to each find, after the base has handled the click.
 */
#include "cities/LJS/AT_IssueTask_MHY_LJS.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_MHY_LJS::Describe(engine::Fields<AT_IssueTask_MHY_LJS>& f) {
    f.Base<AT_IssueTask>();
    f.Field("person_wurenji", &AT_IssueTask_MHY_LJS::person_wurenji);
}

void AT_IssueTask_MHY_LJS::ClickAchieveItem(int clickItemIndex) {
    AT_IssueTask::ClickAchieveItem(clickItemIndex);
    // The negative test must come before the cast, which would turn -1 into a huge index. Items
    // beyond the list's end simply have no figure.
    if (clickItemIndex < 0 || static_cast<size_t>(clickItemIndex) >= person_wurenji.size()) return;
    AT_TaskItem* pair = person_wurenji[clickItemIndex].Get();
    if (!pair) return;
    pair->TaskMoveUp({0, 0, 0}, false, nullptr);
    pair->ShowEffect();
}

QV_COMPONENT(AT_IssueTask_MHY_LJS);
