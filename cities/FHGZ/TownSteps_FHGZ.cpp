/*
 * Runs the giver tap as a small lock around isChatAni. BeginTap takes the lock, and StartAtGiver,
 * SayAtGiver and ReplayAtGiver each hand Unlock to the bubble, which gives it back. A caller picks
 * one of the three from the Tap that BeginTap returned. While the lock is held, further taps come
 * back as Busy.
 */
#include "cities/FHGZ/TownSteps_FHGZ.h"

#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "level/ElementContent.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/GiverTaskSteps.h"

namespace fhgztown {

namespace {

auto Unlock(AT_IssueTask& task) {
    AT_IssueTask* t = &task;
    return engine::Guard(t, [t] { t->isChatAni = false; });
}

}  // namespace

Tap BeginTap(AT_IssueTask& task) {
    if (task.isChatAni) return Tap::Busy;
    // Set before the slot is claimed, so Given, Refused and Granted all leave BeginTap without the
    // flag being cleared here.
    task.isChatAni = true;
    if (task.isTaskTrigger) return Tap::Given;
    if (!givertask::ClaimSlot(task)) {
        task.FailToCLick();
        return Tap::Refused;
    }
    return Tap::Granted;
}

void StartAtGiver(AT_IssueTask& task) {
    task.TriggerTask();
    AT_TriggerElement* giver = task.triggerEle.Get();
    if (giver) giver->TriggerGame();
    ATTriggerChatModel* bubble = givertask::TakeGiverBubble(task, false);
    if (!bubble) {
        // With no bubble there is no end callback to clear the flag, so it is cleared here;
        // otherwise each later tap would be Busy. The two functions below do the same.
        task.isChatAni = false;
        return;
    }
    bubble->ShowChat(givertask::ChatAnchor(giver), task.triggerChatStr, task.GetChatStr(),
                     Unlock(task), true, task.chatOffset);
}

void SayAtGiver(AT_IssueTask& task, const std::string& line) {
    ATTriggerChatModel* bubble = task.chatModel.Get();
    if (!bubble) {
        task.isChatAni = false;
        return;
    }
    // The text is changed before the replay, so the bubble comes back with the new line.
    bubble->FlashChatStr(line, task.GetChatStr(), true);
    bubble->ReShowChat(givertask::ChatAnchor(task.triggerEle.Get()), Unlock(task));
}

void ReplayAtGiver(AT_IssueTask& task) {
    ATTriggerChatModel* bubble = task.chatModel.Get();
    if (!bubble) {
        task.isChatAni = false;
        return;
    }
    bubble->ReShowChat(givertask::ChatAnchor(task.triggerEle.Get()), Unlock(task));
}

void SetItemBoxes(AT_IssueTask& task, bool on) {
    for (int i = 0; i < static_cast<int>(task.ATelements.size()); ++i)
        if (AT_TaskItem* item = task.ItemAt(i))
            if (::ElementContent* c = item->ElementContent()) c->SetBoxState(on);
}

}  // namespace fhgztown
