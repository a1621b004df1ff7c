/*
 * Splits the presses on items by _confuseIDs: a true find goes on to AT_IssueTask, while a decoy
 * speaks and fails the task. The needed count and the decoy's line are both set up in the init
 * overrides.
 */
#include "cities/Macao/At_02_Macao.h"

#include <algorithm>

#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void At_02_Macao::Describe(engine::Fields<At_02_Macao>& f) {
    using T = At_02_Macao;
    f.Base<AT_IssueTask>();
    f.Field("_confuseIDs", &T::_confuseIDs);
}

void At_02_Macao::InitTask() {
    AT_IssueTask::InitTask();
    // Set after the base call, so that six stands whatever count the base has set.
    setCount = kNeeded;
}

void At_02_Macao::InitATItem() {
    // The line already held is handed in as the fallback for the looked-up text.
    _errorStr = nodesteps::TextOr(kDecoyText, _errorStr);
    AT_TaskBase::InitATItem();
}

void At_02_Macao::ClickAchieveItem(int index) {
    if (std::find(_confuseIDs.begin(), _confuseIDs.end(), index) == _confuseIDs.end()) {
        AT_IssueTask::ClickAchieveItem(index);
        return;
    }
    AT_TaskItem* decoy = ItemAt(index);
    if (!decoy || !IsTaskLive()) return;
    if (::ElementContent* content = decoy->ElementContent()) content->SetBoxState(false);
    decoy->Init_Chat(true, _errorStr);
    decoy->ClickChat();
    TaskManualFail();
}

void At_02_Macao::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    // The decoys left can no longer fail the finished task.
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i))
            if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
}

QV_COMPONENT(At_02_Macao);
