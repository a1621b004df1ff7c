/*
 * Runs a timed slide in which a tap only starts an item's clip and the arrivals decide the result.
 * Each arrival calls CheckResult, the first of them starts the timer, and Judge compares the total
 * when it runs out. A win completes the task from the win panel's callback; a loss offers
 * InitData, which restores what InitATItem recorded and clears the flags.
 */
#include "cities/NMG/AT_IssueTask_MGW_NMG.h"

#include "cities/NMG/AT_TaskItem_NMG.h"
#include "cities/NMG/NMGTaskSteps.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void AT_IssueTask_MGW_NMG::Describe(engine::Fields<AT_IssueTask_MGW_NMG>& f) {
    f.Base<AT_IssueTask>();
    f.Field("endLine", &AT_IssueTask_MGW_NMG::endLine);
}

namespace {
engine::ClipPlayer* Slide(AT_TaskItem* item) {
    return item ? item->GetNode()->GetComponent<engine::ClipPlayer>() : nullptr;
}
}  // namespace

void AT_IssueTask_MGW_NMG::InitATItem() {
    AT_IssueTask::InitATItem();
    poss.clear();
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        // A missing item still gets an entry, which keeps poss aligned with the item indexes
        // InitData uses.
        poss.push_back(item ? item->GetNode()->LocalPosition() : engine::Vec3{});
        if (auto* slider = dynamic_cast<AT_TaskItem_NMG*>(item)) slider->InitData(this);
    }
}

void AT_IssueTask_MGW_NMG::ClickAchieveItem(int clickItemIndex) {
    if (isGameOver || IsTaskOver()) return;
    AT_TaskItem* item = ItemAt(clickItemIndex);
    if (!item) return;
    nmgsteps::PlaySound("Audio_HuaSha_NMG");
    if (engine::ClipPlayer* slide = Slide(item)) slide->Play();
    // A slider can be tapped once per attempt, so it cannot be started again to add another
    // arrival.
    nmgsteps::SetTap(item, false);
}

void AT_IssueTask_MGW_NMG::CheckResult() {
    ++endTotalNum;
    // Later arrivals are counted but start no second timer. The flag stays set after Judge too, so
    // a late one is not judged again before InitData.
    if (isChecking) return;
    isChecking = true;
    PXUtils::TimeTween(kWindowSeconds, {}, engine::Guard(this, [this] { Judge(); }))
        .SetTarget(this);
}

void AT_IssueTask_MGW_NMG::Judge() {
    if (engine::Node* line = endLine.Get()) line->SetActive(false);
    isGameOver = true;
    // A bar time-out during the window has already ended the task.
    if (IsTaskOver()) return;
    // The match is exact: five arrivals lose just as three do.
    if (endTotalNum == kWinCount) {
        panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                                CompleteTask({0, 0, 0});
                            }));
        return;
    }
    ShowPanelLoseFlow(kFailText, kAgainText, achievementID,
                      engine::Guard(this, [this] { InitData(); }),
                      engine::Guard(this, [this] { TaskManualFail(); }));
}

void AT_IssueTask_MGW_NMG::InitData() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item) continue;
        // Stopped before the move, so a slide still running does not carry the item off its
        // restored start.
        if (engine::ClipPlayer* slide = Slide(item)) slide->Stop();
        if (i < static_cast<int>(poss.size()))
            item->GetNode()->SetLocalPosition(poss[static_cast<size_t>(i)]);
        nmgsteps::SetTap(item, true);
    }
    endTotalNum = 0;
    isChecking = false;
    isGameOver = false;
    if (engine::Node* line = endLine.Get()) line->SetActive(true);
}

QV_COMPONENT(AT_IssueTask_MGW_NMG);
