/*
 * Runs a short tap dialogue in which clickIdx is the step that decides what a tap does. The
 * eagle's first line moves it from 0 to 1 and arms the frog; the frog's first line moves it to 2,
 * and its second starts the delayed completion. After a step change OpenFindEffect moves the hint
 * to the item to tap next. A bystander can fail the task only at step 0, and both CloseTask and
 * CompleteTask set the step to -1.
 */
#include "cities/NMG/AT_IssueTask_BTJZ_NMG.h"

#include <algorithm>

#include "cities/NMG/AT_TaskItem_NMG.h"
#include "cities/NMG/NMGTaskSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"

void AT_IssueTask_BTJZ_NMG::Describe(engine::Fields<AT_IssueTask_BTJZ_NMG>& f) {
    f.Base<AT_IssueTask>();
    f.Field("redPaper", &AT_IssueTask_BTJZ_NMG::redPaper);
    f.Field("taskItems", &AT_IssueTask_BTJZ_NMG::taskItems);
}

namespace {
void SetTapAction(AT_TaskItem* item, std::function<void()> fn) {
    ::ElementContent* content = item ? item->ElementContent() : nullptr;
    // An item that is missing or has no content is passed over silently.
    if (content) content->SetL_ClickAction(engine::Action::From(std::move(fn)));
}
}  // namespace

void AT_IssueTask_BTJZ_NMG::TriggerTask() {
    // Texts 406 to 408 are loaded ahead of the base trigger, so the lines are in place for
    // whatever it starts.
    for (int i = 0; i < 3; ++i)
        chatStrs[static_cast<size_t>(i)] = nmgsteps::Text(kFirstLineText + i);
    AT_IssueTask::TriggerTask();
}

void AT_IssueTask_BTJZ_NMG::InitATItem() {
    OpenFindEffect();
    // The frog gets no action here; ClickEagle gives it one through ClickFrog once the eagle has
    // been tapped.
    SetTapAction(ItemAt(0), engine::Guard(this, [this] { ClickEagle(); }));
    for (int k = 0; k < static_cast<int>(taskItems.size()); ++k)
        SetTapAction(taskItems[static_cast<size_t>(k)].Get(),
                     engine::Guard(this, [this, k] { ClickBystander(k); }));
}

void AT_IssueTask_BTJZ_NMG::OpenFindEffect() {
    // Steps 0, 1 and 2 hint items 0, 1 and 1; step -1 matches no item, so every flag is cleared.
    const int hinted = std::min(clickIdx, 1);
    for (int j = 0; j < static_cast<int>(ATelements.size()); ++j)
        if (AT_TaskItem* item = ItemAt(j)) item->isShowTipsEffect = j == hinted;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
}

void AT_IssueTask_BTJZ_NMG::ClickEagle() {
    if (isOver || isShowEagleChat) return;
    isShowEagleChat = true;
    nmgsteps::Say(ItemAt(0), chatStrs[0], kBubbleColor, ChatOffset::mid,
                  engine::Guard(this, [this] { isShowEagleChat = false; }));
    // Later taps just repeat the line; without this return they would set the step back from 2 to
    // 1.
    if (clickIdx != 0) return;
    clickIdx = 1;
    ClickFrog();
    OpenFindEffect();
}

void AT_IssueTask_BTJZ_NMG::ClickFrog() {
    SetTapAction(ItemAt(1), engine::Guard(this, [this] { OnFrog(); }));
}

void AT_IssueTask_BTJZ_NMG::OnFrog() {
    // An ended task has no line for the frog (its step is -1).
    if (isOver || isShowFrogChat || clickIdx < 1) return;
    isShowFrogChat = true;
    nmgsteps::Say(ItemAt(1), chatStrs[static_cast<size_t>(clickIdx)], kBubbleColor, ChatOffset::mid,
                  engine::Guard(this, [this] { isShowFrogChat = false; }));
    if (clickIdx < 2) {
        if (engine::Node* paper = redPaper.Get()) paper->SetActive(true);
        // Step 1 has just used chatStrs[1]; at step 2 the next tap uses chatStrs[2] and skips this
        // branch.
        ++clickIdx;
        OpenFindEffect();
        return;
    }
    if (engine::Node* paper = redPaper.Get()) paper->SetActive(false);
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i)) item->Init_Chat(false, "");
    PXUtils::TimeTween(kCompleteDelay, {},
                       engine::Guard(this,
                                     [this] {
                                         CompleteTask({0, 0, 0});
                                     }))
        .SetTarget(this);
}

void AT_IssueTask_BTJZ_NMG::ClickBystander(int k) {
    AT_TaskItem_NMG* bystander = taskItems[static_cast<size_t>(k)].Get();
    // The bystander answers in any state; the checks below decide only whether the tap also fails
    // the task.
    if (bystander) bystander->ClickChat();
    if (clickIdx != 0 || IsTaskOver() || !isTaskTrigger) return;
    isOver = true;
    TaskManualFail();
    nmgsteps::ShowFail(kFailText, achievementID);
}

void AT_IssueTask_BTJZ_NMG::CloseTask() {
    AT_IssueTask::CloseTask();
    // Set before OpenFindEffect, which reads it to clear the hints.
    clickIdx = -1;
    OpenFindEffect();
}

void AT_IssueTask_BTJZ_NMG::CompleteTask(engine::Vec3 completePos) {
    AT_IssueTask::CompleteTask(completePos);
    clickIdx = -1;
    OpenFindEffect();
}

QV_COMPONENT(AT_IssueTask_BTJZ_NMG);
