/*
 * Runs a matching task where items go in pairs: the second pick of a pair is checked against the
 * first, and a mismatch ends the attempt through a fail pop-up. lastSelectIndex links the methods:
 * OnItemCounted opens or closes a pair, and ClickAchieveItem tests the next tap against it before
 * the base class sees it.
 */
#include "cities/TJ/AT_IssueTask_SJJQ_TJ.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void AT_IssueTask_SJJQ_TJ::Describe(engine::Fields<AT_IssueTask_SJJQ_TJ>& f) {
    f.Base<AT_IssueTask>();
}

// Even and odd neighbours swap: 4 gives 5 and 5 gives 4.
int AT_IssueTask_SJJQ_TJ::RightChoose(int index) {
    return index % 2 != 0 ? index - 1 : index + 1;
}

void AT_IssueTask_SJJQ_TJ::InitATItem() {
    lastSelectIndex = -1;
    AT_IssueTask::InitATItem();
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i)) item->isShowTipsEffect = false;
}

void AT_IssueTask_SJJQ_TJ::ClickAchieveItem(int clickItemIndex) {
    if (failing_ || IsTaskOver()) return;
    if (lastSelectIndex != -1 && clickItemIndex != RightChoose(lastSelectIndex)) {
        // Further taps are ignored until the pop-up's callback clears this flag.
        failing_ = true;
        ShowPanelFail(kWrongText, achievementID, engine::Guard(this, [this] {
                          failing_ = false;
                          TaskManualFail();
                      }));
        return;
    }
    AT_IssueTask::ClickAchieveItem(clickItemIndex);
}

void AT_IssueTask_SJJQ_TJ::OnItemCounted(AT_TaskItem& item, int clickItemIndex) {
    AT_IssueTask::OnItemCounted(item, clickItemIndex);
    if (lastSelectIndex != -1) {
        // Second of the pair: back to -1, so any item may open the next one.
        lastSelectIndex = -1;
        return;
    }
    lastSelectIndex = clickItemIndex;
    if (AT_TaskItem* partner = ItemAt(RightChoose(clickItemIndex)))
        partner->isShowTipsEffect = true;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
}

void AT_IssueTask_SJJQ_TJ::CompleteTask(engine::Vec3 position) {
    if (IsTaskOver()) return;
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this, position] {
                            AT_IssueTask::CompleteTask(position);
                        }));
}

QV_COMPONENT(AT_IssueTask_SJJQ_TJ);
