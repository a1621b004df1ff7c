/*
 * Counts found items with one of them worth two. ClickAchieveItem stores the tapped index,
 * AddTaskInfo turns it into one or two points, and the count texts and the completion test all use
 * setCount + 1 as the goal.
 */
#include "cities/SZ/SZ_AT10.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"

void SZ_AT10::Describe(engine::Fields<SZ_AT10>& f) {
    f.Base<AT_IssueTask>();
}

void SZ_AT10::ClickAchieveItem(int clickItemIndex) {
    AT_TaskItem* item = ItemAt(clickItemIndex);
    if (!item) {
        engine::Log::Error("任务物品不存在 成就ID:" + std::to_string(achievementID) +
                           " 物品:" + std::to_string(clickItemIndex));
        return;
    }
    // Must be stored before AddTaskInfo, which takes no argument and reads the index from here.
    _clickIndex = clickItemIndex;
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    AddTaskInfo();
    ShowFoundCount();
    item->TaskMoveUp({0, 0, 0}, false, nullptr);
    if (isEleShowEffect) item->ShowEffect();
    // With setCount 5 the goal is 6: item 0 gives 2 and the other four give 1 each, so the last
    // item lands on it in whatever order they are found. A setCount of 0 never completes.
    if (setCount != 0 && nowCount == setCount + 1) {
        engine::Node* anchor = item->ChatPos();
        CompleteTask(anchor ? anchor->Position() : item->GetNode()->Position());
    }
}

void SZ_AT10::AddTaskInfo() {
    nowCount += _clickIndex == kDoubleItem ? 2 : 1;
}

std::string SZ_AT10::GetTaskCountInfo(bool /*isAutoAdd*/) {
    return std::to_string(nowCount) + "/" + std::to_string(setCount + 1);
}

std::string SZ_AT10::GetChatStr() {
    return PXUtils::AddRichColor(GetTaskCountInfo(false), "8C1111");
}

QV_COMPONENT(SZ_AT10);
