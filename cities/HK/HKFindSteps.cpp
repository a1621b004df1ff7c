/*
 * Books found items for the find tasks, tells when a task has its full count, and fetches the main
 * camera's touch control. Count leaves completion to its caller, for which AllFound compares the
 * totals.
 */
#include "cities/HK/HKFindSteps.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "level/tasks/AT_IssueTask.h"

namespace hkfind {

bool Count(AT_IssueTask& task, int i, bool shown) {
    AT_TaskItem* item = task.ItemAt(i);
    // Checked before anything changes, so a wrong index leaves the count and the display as they
    // were.
    if (!item) {
        engine::Log::Error("任务物品不存在 成就ID:" + std::to_string(task.achievementID) +
                           " 物品:" + std::to_string(i));
        return false;
    }
    if (shown)
        if (AudioSourceManager* audio = AudioSourceManager::Instance())
            audio->PlayAudioFindAchievementItemClick();
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    item->isShowTipsEffect = false;
    task.AddTaskInfo();
    task.ShowFoundCount();
    if (shown) {
        item->TaskMoveUp({0, 0, 0}, false, nullptr);
        if (task.isEleShowEffect) item->ShowEffect();
    }
    return true;
}

bool AllFound(const AT_IssueTask& task) {
    // A task whose setCount is still 0 would otherwise pass as finished with 0 of 0 found.
    return task.setCount != 0 && task.nowCount == task.setCount;
}

MobileTouchCamera* MainTouchCamera() {
    engine::Camera* cam = engine::Camera::Main();
    MobileTouchCamera* touch = cam ? cam->GetNode()->GetComponent<MobileTouchCamera>() : nullptr;
    if (!touch) engine::Log::Error("没有找到主相机的触摸控制");
    return touch;
}

}  // namespace hkfind
