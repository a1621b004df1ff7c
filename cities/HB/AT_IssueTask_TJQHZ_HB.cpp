/*
 * Runs a find game in which items must be tapped group by group, in a fixed order. nowPos names
 * the open group and round counts what is left in each one; emptying a group opens the next and
 * marks its items for the tips effect. A tap outside the open group brings up the loss with its
 * retry offer, and finding everything completes the task after a short delay. Both ends pass
 * through a pop-up, so callbacks check whether the task is already over.
 */
#include "cities/HB/AT_IssueTask_TJQHZ_HB.h"

#include <algorithm>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void AT_IssueTask_TJQHZ_HB::Describe(engine::Fields<AT_IssueTask_TJQHZ_HB>& f) {
    f.Base<AT_IssueTask>();
}

// Item numbers by group, in the order they must be found; within a group either item may come
// first. The eight items give group sizes 2, 1, 1, 1, 2, 1.
const std::vector<std::vector<int>> AT_IssueTask_TJQHZ_HB::kGroups = {{0, 1}, {2},    {3},
                                                                      {4},    {5, 6}, {7}};

namespace {

std::vector<int> GroupSizes() {
    std::vector<int> sizes;
    for (const auto& g : AT_IssueTask_TJQHZ_HB::kGroups)
        sizes.push_back(static_cast<int>(g.size()));
    return sizes;
}

}  // namespace

AT_IssueTask_TJQHZ_HB::AT_IssueTask_TJQHZ_HB() : result(kGroups), round(GroupSizes()) {}

bool AT_IssueTask_TJQHZ_HB::InGroup(int group, int i) const {
    if (group < 0 || group >= static_cast<int>(result.size())) return false;
    const std::vector<int>& g = result[static_cast<size_t>(group)];
    return std::find(g.begin(), g.end(), i) != g.end();
}

void AT_IssueTask_TJQHZ_HB::BeforeTriggerChat(ATTriggerChatModel& bubble) {
    (void)bubble;
    OpenTipsEffects(nowPos);
}

void AT_IssueTask_TJQHZ_HB::OpenTipsEffects(int index) {
    if (index >= 0 && index < static_cast<int>(result.size()))
        for (int i : result[static_cast<size_t>(index)])
            if (AT_TaskItem* item = ItemAt(i)) item->isShowTipsEffect = true;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
}

void AT_IssueTask_TJQHZ_HB::ClickAchieveItem(int i) {
    AT_TaskItem* item = ItemAt(i);
    // losing_ blocks taps while the loss pop-ups are open, so a second wrong tap cannot start
    // another loss.
    if (!item || losing_ || IsTaskOver()) return;
    if (!InGroup(nowPos, i)) {
        losing_ = true;
        ShowPanelLoseFlow(kWrongText, kAgainText, achievementID,
                          engine::Guard(this, [this] { Retry(); }), engine::Guard(this, [this] {
                              losing_ = false;
                              TaskManualFail();
                          }));
        return;
    }
    // Group 0 starts at 2: the first find leaves 1 and the group stays open, the second leaves 0
    // and opens group 1. The last group has no successor, so nowPos stays on it and never runs
    // past the end.
    int& left = round[static_cast<size_t>(nowPos)];
    left -= 1;
    if (left == 0 && nowPos < static_cast<int>(result.size()) - 1) {
        nowPos += 1;
        OpenTipsEffects(nowPos);
    }
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    // A found item stops taking taps at once, although it stays visible until the hide delay ends;
    // a second tap would lower the group's count again.
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    item->isShowTipsEffect = false;
    AddTaskInfo();
    if (PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox())
        bar->ClickATTask(this, GetTaskCountInfo(false));
    if (ATTriggerChatModel* bubble = chatModel.Get())
        bubble->FlashChatStr(triggerChatStr, GetChatStr(), true);
    if (isEleShowEffect) item->ShowEffect();
    engine::Handle<AT_TaskItem> found(item);
    PXUtils::TimeTween(kHideAfter, {}, [found] {
        nodesteps::SetShown(found.Get(), false);
    }).SetTarget(this);
    // A setCount of 0 never completes the task, even though nowCount may equal it.
    if (setCount == 0 || nowCount != setCount) return;
    engine::Node* anchor = item->ChatPos();
    const engine::Vec3 at = anchor ? anchor->Position() : item->GetNode()->Position();
    PXUtils::TimeTween(kWinAfter, {}, engine::Guard(this, [this, at] { CompleteTask(at); }))
        .SetTarget(this);
}

void AT_IssueTask_TJQHZ_HB::CompleteTask(engine::Vec3 position) {
    // The task can end during the delay after the last find, and then no success is shown. The
    // base completes only when the success closes; calling it by its qualified name keeps this
    // override from showing the success again.
    if (IsTaskOver()) return;
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this, position] {
                            AT_IssueTask::CompleteTask(position);
                        }));
}

void AT_IssueTask_TJQHZ_HB::Retry() {
    // Cleared before the check, so the flag never outlasts the pop-ups.
    losing_ = false;
    if (IsTaskOver()) return;
    nowPos = 0;
    InitATItem();
    // The counts run down during play and have to be refilled along with nowPos, or the first
    // group would start with too few left.
    round = GroupSizes();
    nowCount = 0;
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i)) {
            nodesteps::SetShown(item, true);
            item->isShowTipsEffect = false;
        }
    // The bar and the bubble count from 0 again.
    if (PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox())
        bar->ClickATTask(this, GetTaskCountInfo(false));
    if (ATTriggerChatModel* bubble = chatModel.Get())
        bubble->FlashChatStr(triggerChatStr, GetChatStr(), true);
    OpenTipsEffects(0);
}

QV_COMPONENT(AT_IssueTask_TJQHZ_HB);
