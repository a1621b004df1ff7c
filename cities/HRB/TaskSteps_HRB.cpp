/*
 * Small shared steps that reach through the level, a node list or a task, and return false or log
 * when something on the way is unset.
 */
#include "cities/HRB/TaskSteps_HRB.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/startup/TipsMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/tasks/AT_TaskBase.h"

using engine::Log;

namespace hrbsteps {

bool SlotFinished(int slot) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return false;
    const std::vector<bool>& done = level->GetATAchieveIsCompleteInfo();
    // Tested from left to right: -1 stops at the first test and a slot equal to done.size() at the
    // second, so done is read only inside its range.
    return slot >= 0 && static_cast<size_t>(slot) < done.size() && done[static_cast<size_t>(slot)];
}

void ShowToast(int textID) {
    if (!TipsMgr::Toast(textID, true)) Log::Error("没有提示框，提示ID:" + std::to_string(textID));
}

void SetShown(const Nodes& list, int i, bool shown) {
    if (!nodesteps::SetShown(list, i, shown))
        Log::Error("哈尔滨: 缺少第" + std::to_string(i) + "个对象");
}

void HideSouvenirTap(AT_TaskBase& task) {
    AT_CollectElement* souvenir = task.finishElement.Get();
    ::ElementContent* content = souvenir ? souvenir->ElementContent() : nullptr;
    // Scaling to zero takes the tap area away while the node stays active.
    if (content)
        content->GetNode()->SetLocalScale({0, 0, 0});
    else
        Log::Error("任务没有纪念品点击区 成就ID:" + std::to_string(task.achievementID));
}

void ShowSouvenir(AT_TaskBase* task, const char* what) {
    AT_CollectElement* souvenir = task ? task->finishElement.Get() : nullptr;
    if (!souvenir) {
        Log::Error(std::string(what) + ": 没有设置任务或纪念品");
        return;
    }
    souvenir->Show();
}

}  // namespace hrbsteps
