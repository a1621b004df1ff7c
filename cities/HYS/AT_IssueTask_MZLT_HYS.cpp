/*
 * Settles the task on a single tap: the items are switched off first, then a wrong pick leads
 * through the fail panel to TaskManualFail, while the right one updates the bubble, the item and
 * the collect bar before completing the task.
 */
#include "cities/HYS/AT_IssueTask_MZLT_HYS.h"

#include "cities/HYS/PickSteps_HYS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_MZLT_HYS::Describe(engine::Fields<AT_IssueTask_MZLT_HYS>& f) {
    f.Base<AT_IssueTask>();
}

void AT_IssueTask_MZLT_HYS::InitTask() {
    AT_IssueTask::InitTask();
    setCount = 1;
}

void AT_IssueTask_MZLT_HYS::ClickAchieveItem(int clickItemIndex) {
    if (IsTaskOver()) return;
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    hyspick::AllItemsOff(*this);
    if (clickItemIndex != kRight) {
        // The task fails in the panel's callback, not here, so it is still open while the panel
        // shows.
        ShowPanelFail(kWrongReason, achievementID,
                      engine::Guard(this, [this] { TaskManualFail(); }));
        return;
    }
    AT_TaskItem* item = ItemAt(kRight);
    // The bubble still shows the count before this find; the task ends at once.
    if (ATTriggerChatModel* bubble = chatModel.Get())
        bubble->FlashChatStr(triggerChatStr, GetChatStr(), true);
    // A missing item, bubble or bar costs its own effect; the task completes all the same.
    if (item) {
        item->TaskMoveUp({0, 0, 0}, false, nullptr);
        if (isEleShowEffect) item->ShowEffect();
    }
    AddTaskInfo();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (PassCollectBox* bar = level ? level->CollectBox() : nullptr)
        bar->ClickATTask(this, GetTaskCountInfo(false));
    CompleteTask({0, 0, 0});
}

QV_COMPONENT(AT_IssueTask_MZLT_HYS);
