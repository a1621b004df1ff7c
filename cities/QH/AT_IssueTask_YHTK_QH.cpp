/*
 * Makes the player send people off in index order, with nowPeoplePos marking whose turn it is.
 * OnTriggerGranted must save the people's lines before InitATItem replaces them with the task's
 * own. A tap on the right person moves the turn on at once, while Leave counts that person after a
 * delay. Completion, manual failure and time-out all end in InitStartChat, which puts the saved
 * lines back.
 */
#include "cities/QH/AT_IssueTask_YHTK_QH.h"

#include "cities/QH/AT_TaskItem_YHTK_QH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_YHTK_QH::Describe(engine::Fields<AT_IssueTask_YHTK_QH>& f) {
    f.Base<AT_IssueTask>();
    f.Field("aT_TaskItem_YHTK_QHs", &AT_IssueTask_YHTK_QH::aT_TaskItem_YHTK_QHs);
}

void AT_IssueTask_YHTK_QH::OnTriggerGranted() {
    givertask::LoadTexts(chatInfo, kFirstText);
    startChatInfo.clear();
    // A missing item still adds an empty line, so that entry i of startChatInfo belongs to person
    // i when the lines are restored.
    for (const auto& e : ATelements) {
        const AT_TaskItem* item = e.Get();
        startChatInfo.push_back(item ? item->chatStr : "");
    }
    nowPeoplePos = 0;
}

void AT_IssueTask_YHTK_QH::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = TakeFindItem(i);
        if (!item) continue;
        item->isShowTipsEffect = false;
        if (i < static_cast<int>(chatInfo.size())) item->chatStr = chatInfo[static_cast<size_t>(i)];
        // Colour 1 marks the lines spoken during the task; InitStartChat sets it back to 0.
        if (AT_TaskItem_YHTK_QH* person = nodesteps::At(aT_TaskItem_YHTK_QHs, i))
            person->ClickChangeChatColor(1);
    }
    // Only the person whose turn it is carries the hint flag, so it starts on the first and moves
    // on with each correct tap.
    if (AT_TaskItem* first = ItemAt(0)) first->isShowTipsEffect = true;
}

void AT_IssueTask_YHTK_QH::ClickAchieveItem(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (!item || !IsTaskLive()) return;
    if (i != nowPeoplePos) {
        item->ClickChat();
        return;
    }
    // The box goes off first, so the person who is about to leave can't be tapped again during the
    // delay.
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    PXUtils::TimeTween(kLeaveSeconds,
                       engine::Guard(this,
                                     [this, i] {
                                         if (AT_TaskItem* speaker = ItemAt(i)) speaker->ClickChat();
                                     }),
                       engine::Guard(this, [this, i] { Leave(i); }))
        .SetTarget(this);
    // The turn moves on now, not in Leave, so delays may overlap: if person 0 is tapped at 0 s and
    // person 1 at 1 s, they leave at 2 s and 3 s.
    ++nowPeoplePos;
    if (AT_TaskItem* next = ItemAt(nowPeoplePos)) {
        // The flag is set before the find effect is opened, so the next person is already marked
        // by then. After the last person there is no next item and both steps are skipped.
        next->isShowTipsEffect = true;
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->OpenFindEffect(achievementID);
    }
}

void AT_IssueTask_YHTK_QH::Leave(int i) {
    // A late leave after the task ended counts nothing.
    AT_TaskItem* item = ItemAt(i);
    if (!item || !IsTaskLive()) return;
    if (AT_TaskItem_YHTK_QH* person = nodesteps::At(aT_TaskItem_YHTK_QHs, i)) person->CloseChat();
    AudioSourceManager::Instance()->PlayAudioFindAchievementItemClick();
    item->isShowTipsEffect = false;
    AddTaskInfo();
    ShowFoundCount();
    item->TaskMoveUp({}, false, {});
    if (isEleShowEffect) item->ShowEffect();
    // Comes last, because it may end the task, and this person's find and leaving must be dealt
    // with before the lines are restored.
    CompleteWhenAllFound(i);
}

void AT_IssueTask_YHTK_QH::InitStartChat() {
    // Before the task has been given, startChatInfo is empty and nothing is changed.
    for (int i = 0; i < static_cast<int>(startChatInfo.size()); ++i) {
        if (AT_TaskItem* item = ItemAt(i))
            item->Init_Chat(true, startChatInfo[static_cast<size_t>(i)]);
        if (AT_TaskItem_YHTK_QH* person = nodesteps::At(aT_TaskItem_YHTK_QHs, i))
            person->ClickChangeChatColor(0);
    }
}

void AT_IssueTask_YHTK_QH::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    InitStartChat();
}

void AT_IssueTask_YHTK_QH::TaskManualFail() {
    AT_IssueTask::TaskManualFail();
    InitStartChat();
}

void AT_IssueTask_YHTK_QH::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    InitStartChat();
}

QV_COMPONENT(AT_IssueTask_YHTK_QH);
