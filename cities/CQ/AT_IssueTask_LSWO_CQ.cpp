/*
 * Runs a search over several places, saved from one visit to the next, and then a request that
 * leads to the chase panel. InitLSWO reads the stored count and shows either the next place or the
 * giver; ClickToFade2 and ClickToFade advance the count through Found, which saves it at once. The
 * giver's accepted tap in ClickTriggerEle starts the speech, the delayed request and the panel's
 * preparation. findTimes and findData hold the same count and are changed together.
 */
#include "cities/CQ/AT_IssueTask_LSWO_CQ.h"

#include "cities/CQ/AT_TaskItem_LSWO_CQ.h"
#include "cities/CQ/LevelSceneMananger_CQ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/GiverTaskSteps.h"

using engine::Log;

void AT_IssueTask_LSWO_CQ::Describe(engine::Fields<AT_IssueTask_LSWO_CQ>& f) {
    using T = AT_IssueTask_LSWO_CQ;
    f.Base<AT_IssueTask>();
    f.Field("game4_LSWO_CQ", &T::game4_LSWO_CQ);
    f.Field("wuliannan", &T::wuliannan);
    f.Field("guaiwuSpi", &T::guaiwuSpi);
    f.Field("trigger", &T::trigger);
    f.Field("aT_TaskItem_LSWO_CQ", &T::aT_TaskItem_LSWO_CQ);
    f.Field("control", &T::control);
    f.Method("ClickToFade", &T::ClickToFade);
}

// The base class sets up first, so that the visibility and click actions chosen in InitLSWO are
// the ones that stay.
void AT_IssueTask_LSWO_CQ::InitTask() {
    AT_IssueTask::InitTask();
    InitLSWO();
}

void AT_IssueTask_LSWO_CQ::InitLSWO() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // A slot already achieved leaves the scene as the base class set it. Without a level manager
    // the slot counts as not achieved.
    if (level && level->BaseIDGetAchieveIsComplete(kSlot)) return;
    LevelSceneMananger_CQ* cq = control.Get();
    if (!cq) Log::Error("AT_IssueTask_LSWO_CQ: 没有设置关卡管理");
    // Without a manager the search starts from 0, at the first place.
    findTimes = findData = cq ? cq->GetData() : 0;
    const int items = static_cast<int>(ATelements.size());
    if (findData < kPlaces) {
        // Starts at 1 because item 0 is the speaker, not a place of the figure. Every place gets
        // its click action now, though only one is shown at a time.
        for (int i = 1; i < items; ++i) {
            AT_TaskItem* item = ItemAt(i);
            if (!item) continue;
            item->isShowTipsEffect = false;
            nodesteps::SetShown(item, false);
            if (::ElementContent* content = item->ElementContent()) {
                content->SetBoxState(true);
                content->SetL_ClickAction(
                    engine::Action::From(engine::Guard(this, [this, i] { ClickToFade2(i); })));
            }
        }
        // A count of n means that items 1 to n are done: with 2 stored, item 3 shows.
        nodesteps::SetShown(ItemAt(findData + 1), true);
        return;
    }
    // With 6 stored the search is over, so the places stay hidden and the giver is there from the
    // start.
    for (int i = 1; i < items; ++i) nodesteps::SetShown(ItemAt(i), false);
    nodesteps::SetShown(trigger, true);
}

void AT_IssueTask_LSWO_CQ::ClickToFade2(int clickIndex) {
    AT_TaskItem* item = ItemAt(clickIndex);
    if (!item) return;
    // The box goes off before the 1.5 s wait, or a second tap in that time would count the same
    // find twice.
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    PXUtils::TimeTween(kFadeSeconds,
                       engine::Guard(this, [this, clickIndex] { ChangeSpi2(clickIndex); }),
                       engine::Guard(this,
                                     [this] {
                                         // Only the place at findTimes + 1 is shown, so this hides
                                         // the one tapped. Found then raises findTimes, and the
                                         // same expression names the next place: from 2, item 3
                                         // goes, 3 is stored and item 4 shows; from 5, item 6
                                         // goes, 6 is stored and the giver shows.
                                         nodesteps::SetShown(ItemAt(findTimes + 1), false);
                                         Found(findTimes + 1);
                                         if (findTimes > kPlaces - 1)
                                             nodesteps::SetShown(trigger, true);
                                         else
                                             nodesteps::SetShown(ItemAt(findTimes + 1), true);
                                     }))
        .SetTarget(this);
}

// Here the places count from 0, so the index is findTimes itself and not findTimes + 1. An index
// with no object ends the call before anything changes.
void AT_IssueTask_LSWO_CQ::ClickToFade() {
    const int at = findTimes;
    engine::Node* place = nodesteps::At(wuliannan, at);
    if (!place) return;
    if (auto* content = place->GetComponentInChildren<::ElementContent>(true))
        content->SetBoxState(false);
    PXUtils::TimeTween(kFadeSeconds, engine::Guard(this, [this, at] { ChangeSpi(at); }),
                       engine::Guard(this,
                                     [this] {
                                         // From 5, place 5 is hidden, 6 is stored and the giver
                                         // shows; from a lower count, the place at the new
                                         // findTimes shows.
                                         nodesteps::SetShown(wuliannan, findTimes, false);
                                         Found(findTimes + 1);
                                         if (findTimes < kPlaces)
                                             nodesteps::SetShown(wuliannan, findTimes, true);
                                         else
                                             nodesteps::SetShown(trigger, true);
                                     }))
        .SetTarget(this);
}

// Saving at each find, and not at the end of the search, is what lets a visit broken off half-way
// resume at the right place.
void AT_IssueTask_LSWO_CQ::Found(int next) {
    findTimes = next;
    findData = findTimes;
    SaveCount();
}

void AT_IssueTask_LSWO_CQ::SaveCount() {
    // Without a manager the count still advances in memory, so the search goes on for this visit
    // but is not stored.
    if (LevelSceneMananger_CQ* cq = control.Get())
        cq->SetData(findData);
    else
        Log::Error("AT_IssueTask_LSWO_CQ: 没有设置关卡管理，无法保存");
}

// guaiwuSpi runs parallel to wuliannan: the same index names a place and its skeleton. ChangeSpi2
// instead looks for the skeleton below the task item.
void AT_IssueTask_LSWO_CQ::ChangeSpi(int index) {
    if (engine::SkeletonPlayer* sk = nodesteps::At(guaiwuSpi, index))
        sk->SetAnimation(0, kFindAnimation, false);
}

void AT_IssueTask_LSWO_CQ::ChangeSpi2(int index) {
    AT_TaskItem* item = ItemAt(index);
    auto* sk =
        item ? item->GetNode()->GetComponentInChildren<engine::SkeletonPlayer>(true) : nullptr;
    if (sk) sk->SetAnimation(0, kFindAnimation, false);
}

// ---- the giver -----------------------------------------------------------------

void AT_IssueTask_LSWO_CQ::OpenPanel() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void AT_IssueTask_LSWO_CQ::ClickTriggerEle() {
    // Tested before the tap is granted: on the accepted tap isTriggerTask is still false, so the
    // panel stays shut until the request has been shown. Later taps open it here and then go on to
    // BeginGiverTap.
    if (!isChatAni && isTaskTrigger && isTriggerTask) OpenPanel();
    if (givertask::BeginGiverTap(*this) != givertask::GiverTap::Granted) return;
    isTriggerTask = true;
    TriggerTask();
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->TriggerGame();
    // The first callback runs at the start and has item 0 speak; the second follows after 2 s with
    // the request.
    PXUtils::TimeTween(kRequestDelay, engine::Guard(this, [this] { ClickAchieveItem(0); }),
                       engine::Guard(this, [this] { ShowRequest(); }))
        .SetTarget(this);
    if (BaseGamePanel* panel = game4_LSWO_CQ.Get())
        panel->OnTaskArmed(*this);
    else
        Log::Error("AT_IssueTask_LSWO_CQ: 没有设置追逐面板");
    InitATItem();
}

void AT_IssueTask_LSWO_CQ::ShowRequest() {
    ATTriggerChatModel* bubble = givertask::TakeGiverBubble(*this, false);
    if (!bubble) {
        // Both ways out must clear isChatAni, as ClickTriggerEle does not open the panel while it
        // is set. Without a bubble no closing callback will come, so it is cleared here.
        isChatAni = false;
        return;
    }
    bubble->ShowChat(givertask::ChatAnchor(triggerEle.Get()), triggerChatStr, GetChatStr(),
                     engine::Guard(this,
                                   [this] {
                                       OpenPanel();
                                       isChatAni = false;
                                   }),
                     true, chatOffset);
}

void AT_IssueTask_LSWO_CQ::InitATItem() {
    // Item 0 needs both its box switched on and its click bound before it can be tapped to repeat
    // the speech.
    if (AT_TaskItem* speaker = TakeItem(0)) {
        speaker->isShowTipsEffect = false;
        if (::ElementContent* content = speaker->ElementContent()) {
            content->SetBoxState(true);
            BindItemClick(0);
        }
    }
    for (int i = 1; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item) continue;
        item->isShowTipsEffect = false;
        nodesteps::SetShown(item, false);
        // The places are switched off as well as hidden, since the search has ended by the time
        // the giver can be tapped.
        if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    }
}

// The index is ignored, because the call only makes the speaker talk; it serves both the accepted
// tap and taps on item 0. The text has to be handed over by Init_Chat before ShowChat.
void AT_IssueTask_LSWO_CQ::ClickAchieveItem(int /*clickItemIndex*/) {
    s = nodesteps::TextOr(kSpeechText, s, nodesteps::MissingText::Warn);
    AT_TaskItem_LSWO_CQ* speaker = aT_TaskItem_LSWO_CQ.Get();
    if (!speaker) {
        Log::Error("AT_IssueTask_LSWO_CQ: 没有设置说话的物品");
        return;
    }
    speaker->ChangeClickChatColor(1);
    speaker->Init_Chat(true, s);
    speaker->ShowChat();
}

// Switches off the speaker's tap box, so that item 0 can no longer be tapped to speak after the
// task has been completed or failed.
void AT_IssueTask_LSWO_CQ::StopWords() {
    if (AT_TaskItem_LSWO_CQ* speaker = aT_TaskItem_LSWO_CQ.Get())
        if (::ElementContent* content = speaker->ElementContent()) content->SetBoxState(false);
}

void AT_IssueTask_LSWO_CQ::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    StopWords();
}

void AT_IssueTask_LSWO_CQ::TaskManualFail() {
    AT_TaskBase::TaskManualFail();
    StopWords();
}

QV_COMPONENT(AT_IssueTask_LSWO_CQ);
