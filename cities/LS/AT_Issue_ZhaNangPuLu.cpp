/*
 * Handles a tap on an item in one pass: its taps go off, it is counted, its node is hidden, and
 * only then is the task tested for its end.
 */
#include "cities/LS/AT_Issue_ZhaNangPuLu.h"

#include "cities/LS/LSSteps.h"
#include "engine/content/ComponentTypes.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/chat/ATTriggerChatModel.h"

void AT_Issue_ZhaNangPuLu::Describe(engine::Fields<AT_Issue_ZhaNangPuLu>& f) {
    f.Base<AT_IssueTask>();
}

void AT_Issue_ZhaNangPuLu::ClickAchieveItem(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (!item) return;
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    AddTaskInfo();
    lssteps::ReportCount(*this);
    item->GetNode()->SetActive(false);
    item->isShowTipsEffect = false;
    if (ATTriggerChatModel* bubble = chatModel.Get())
        bubble->FlashChatStr(triggerChatStr, GetChatStr(), true);
    if (isEleShowEffect) item->ShowEffect();
    // Comes last, so the slot has its count and the item is hidden before the task can complete.
    CompleteWhenAllFound(i);
}

QV_COMPONENT(AT_Issue_ZhaNangPuLu);
