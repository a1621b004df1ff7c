/*
 * Takes the items in list order, with clickIndex naming the one whose turn it is. The lines are
 * loaded before the base trigger runs; each tap is then compared with clickIndex to chat, advance
 * or repeat, and isOver shuts out taps after the last item.
 */
#include "cities/LS/AT_Issue_ZhuoMaDao.h"

#include "cities/LS/LSSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXTimes.h"
#include "level/LevelSceneMananger.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_Issue_ZhuoMaDao::Describe(engine::Fields<AT_Issue_ZhuoMaDao>& f) {
    f.Base<AT_IssueTask>();
}

void AT_Issue_ZhuoMaDao::TriggerTask() {
    givertask::LoadTexts(strs, kFirstText);
    AT_IssueTask::TriggerTask();
}

void AT_Issue_ZhuoMaDao::ClickAchieveItem(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (isOver || !item) return;
    if (i > clickIndex) {
        item->ClickChat();
        return;
    }
    if (i == clickIndex) {
        item->isShowTipsEffect = false;
        // The hint moves on with the turn: tapping item 3 passes it to item 4, which has no
        // successor.
        if (i <= 3)
            if (AT_TaskItem* next = ItemAt(clickIndex + 1)) next->isShowTipsEffect = true;
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->OpenFindEffect(achievementID);
        ++nowCount;
        ++clickIndex;
        lssteps::ReportCount(*this);
        if (nowCount == setCount) {
            // Set now, not in the delayed call, so taps during the wait are ignored.
            isOver = true;
            // Dropped when the task has ended meanwhile (a time-out).
            PXTimes::AddTime(kLineSeconds, engine::Guard(this, [this] {
                                 if (!IsTaskOver()) CompleteTask({0, 0, 0});
                             }));
        }
    }
    // Also reached by items already passed: with clickIndex 3, a tap on item 1 says strs[1] and
    // counts nothing.
    if (i < static_cast<int>(strs.size()))
        lssteps::Say(givertask::ChatAnchor(item), strs[i], kLineSeconds, item->isTopElement, 1,
                     item->chatOffset);
}

void AT_Issue_ZhuoMaDao::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    isOver = true;
}

QV_COMPONENT(AT_Issue_ZhuoMaDao);
