/*
 * Runs a game of pairs on the task's own items by swapping their sprites. clickTimes holds the
 * state: 0 waits for a first item, 1 means that lastClickIndex is turned up and waits for its
 * partner. A second tap collects both items, turns the first one down again or loses the task.
 * InitATItem has to save the covers before any tap, since turning an item down reads them.
 */
#include "cities/NX/AT_IssueTask_LMKZT_NX.h"

#include <cstdlib>

#include "cities/NX/NXSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_LMKZT_NX::Describe(engine::Fields<AT_IssueTask_LMKZT_NX>& f) {
    f.Base<AT_IssueTask>();
    f.Field("sprites", &AT_IssueTask_LMKZT_NX::sprites);
}

void AT_IssueTask_LMKZT_NX::InitATItem() {
    AT_IssueTask::InitATItem();
    // Sized to the items first, so an index without an item keeps a null cover and the others stay
    // aligned.
    _sprites.assign(ATelements.size(), nullptr);
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i)) _sprites[i] = item->ElementSprite();
}

void AT_IssueTask_LMKZT_NX::SetFace(int i, const std::vector<engine::SpritePtr>& from) {
    AT_TaskItem* item = ItemAt(i);
    if (item && i >= 0 && i < static_cast<int>(from.size())) item->SetElementSprite(from[i]);
}

void AT_IssueTask_LMKZT_NX::Collect(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (!item) return;
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    AddTaskInfo();
    ShowFoundCount();
    item->TaskMoveUp({0, 0, 0}, false, nullptr);
    if (isEleShowEffect) item->ShowEffect();
}

void AT_IssueTask_LMKZT_NX::ClickAchieveItem(int i) {
    if (lost_ || IsTaskOver()) return;
    if (clickTimes != 1) {
        SetFace(i, sprites);
        lastClickIndex = i;
        clickTimes = 1;
        return;
    }
    // The order of the taps does not matter: 2 then 6 and 6 then 2 both give 4.
    if (std::abs(i - lastClickIndex) == kPairGap) {
        nxsteps::PlayFindSound();
        const int first = lastClickIndex;
        Collect(i);
        Collect(first);
        lastClickIndex = 0;
        clickTimes = 0;
        // Checked after both halves are collected; a setCount of 0 never completes the task here.
        if (setCount != 0 && nowCount == setCount) CompleteTask(givertask::ChatAnchor(ItemAt(i)));
        return;
    }
    if (i != lastClickIndex) {
        // Set before the fail panel shows, so taps are ignored while its callback is still
        // pending.
        lost_ = true;
        SetFace(lastClickIndex, _sprites);
        ShowPanelFail(kFailTextID, achievementID,
                      engine::Guard(this, [this] { TaskManualFail(); }));
        return;
    }
    // The same item tapped twice: it is covered again and the turn starts over without loss.
    SetFace(i, _sprites);
    lastClickIndex = 0;
    clickTimes = 0;
}

QV_COMPONENT(AT_IssueTask_LMKZT_NX);
