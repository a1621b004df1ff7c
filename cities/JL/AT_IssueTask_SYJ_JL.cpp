#include "cities/JL/AT_IssueTask_SYJ_JL.h"

#include "engine/content/ComponentTypes.h"
#include "level/LevelSceneMananger.h"

void AT_IssueTask_SYJ_JL::Describe(engine::Fields<AT_IssueTask_SYJ_JL>& f) {
    f.Base<AT_IssueTask>();
}

void AT_IssueTask_SYJ_JL::InitPeople() {
    AT_TaskItem* item = ItemAt(kPerformerItem);
    if (!item) return;
    item->isShowTipsEffect = true;
    // The costume change gave the performer its own line: while this task
    // runs its tap finds it again.
    if (isTaskTrigger && !IsTaskOver()) {
        item->InitControlAndID(this);
        if (::ElementContent* content = item->ElementContent()) content->SetBoxState(true);
        BindItemClick(kPerformerItem);
    }
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
}

QV_COMPONENT(AT_IssueTask_SYJ_JL);
