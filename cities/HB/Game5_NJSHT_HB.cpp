/*
 * Ties the restaurant panel to its task, whose class also gives the default slot. Opening runs the
 * base opening first, then sets the scene for a task not yet given.
 */
#include "cities/HB/Game5_NJSHT_HB.h"

#include <utility>

#include "cities/HB/AT_IssueTask_NJSHT_HB.h"
#include "engine/content/ComponentTypes.h"

void Game5_NJSHT_HB::Describe(engine::Fields<Game5_NJSHT_HB>& f) {
    f.Base<BaseGamePanel>();
    f.Field("aT_IssueTask_NJSHT_HB", &Game5_NJSHT_HB::aT_IssueTask_NJSHT_HB);
}

Game5_NJSHT_HB::Game5_NJSHT_HB() {
    defaultSlot = AT_IssueTask_NJSHT_HB::kSlot;
}

AT_TaskBase* Game5_NJSHT_HB::PanelTask() const {
    return aT_IssueTask_NJSHT_HB.Get();
}

void Game5_NJSHT_HB::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    AT_IssueTask_NJSHT_HB* task = aT_IssueTask_NJSHT_HB.Get();
    // Once the task is triggered this step leaves chat and dishes as they are.
    if (task && !task->isTriggerTask) {
        task->InitPeopleChat();
        task->ChangeFoodButtons(false);
    }
}

QV_COMPONENT(Game5_NJSHT_HB);
