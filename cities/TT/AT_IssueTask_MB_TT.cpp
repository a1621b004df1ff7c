/*
 * Drives a giver whose taps change meaning as the task goes on. The first tap that claims a slot
 * starts the task, the next replays the request and hands later taps to ShowNextLine, and
 * LineEnded counts finished lines until the task completes. isChatAni blocks taps during the
 * request bubble, isClick during a line.
 */
#include "cities/TT/AT_IssueTask_MB_TT.h"

#include <algorithm>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/chat/TimedBubble.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_MB_TT::Describe(engine::Fields<AT_IssueTask_MB_TT>& f) {
    f.Base<AT_IssueTask>();
    f.Field("biandan", &AT_IssueTask_MB_TT::biandan);
}

void AT_IssueTask_MB_TT::ClickTriggerEle() {
    if (isChatAni) return;
    isChatAni = true;
    AT_TriggerElement* giver = triggerEle.Get();
    const engine::Vec3 at = givertask::ChatAnchor(giver);
    // The task already runs, so this tap only repeats the request. It also replaces the giver's
    // tap action, and from then on taps go to ShowNextLine instead of here.
    if (isTaskTrigger) {
        if (ATTriggerChatModel* bubble = chatModel.Get())
            bubble->ReShowChat(at, engine::Guard(this, [this] { isChatAni = false; }));
        else
            isChatAni = false;
        if (::ElementContent* content = giver ? giver->ElementContent() : nullptr)
            content->SetL_ClickAction(
                engine::Action::Bind(this, &AT_IssueTask_MB_TT::ShowNextLine));
        return;
    }
    if (ClaimTriggerSlot()) {
        givertask::LoadTexts(chatStrs, kFirstLineTextID);
        TriggerTask();
        if (giver) giver->TriggerGame();
        if (ATTriggerChatModel* bubble = givertask::TakeGiverBubble(*this, false))
            bubble->ShowChat(at, triggerChatStr, GetChatStr(),
                             engine::Guard(this, [this] { isChatAni = false; }), true, chatOffset);
        else
            isChatAni = false;
        InitATItem();
    }
    // Comes after InitATItem so that the pole's tap box ends up off whatever the item set-up did
    // with it.
    SwitchPoleTapOff();
}

void AT_IssueTask_MB_TT::SwitchPoleTapOff() {
    if (AT_TaskItem* pole = ItemAt(0))
        if (::ElementContent* content = pole->ElementContent()) content->SetBoxState(false);
}

void AT_IssueTask_MB_TT::ShowNextLine() {
    if (isClick || IsTaskOver() || chatStrs.empty()) return;
    isClick = true;
    const int line = std::clamp(clickTotalTimes, 0, static_cast<int>(chatStrs.size()) - 1);
    timedbubble::Look look;
    look.holdSeconds = kLineSeconds;
    timedbubble::Show(givertask::ChatAnchor(triggerEle.Get()), chatStrs[line], look,
                      engine::Guard(this, [this] { LineEnded(); }));
}

void AT_IssueTask_MB_TT::LineEnded() {
    isClick = false;
    // A line counts when its bubble ends, not at the tap. The third end makes the count 3, so 3 <
    // 3 fails and the pole is found.
    ++clickTotalTimes;
    // A slot that timed out while the line showed stays failed.
    if (clickTotalTimes < kLines || IsTaskOver()) return;
    if (AT_TaskItem* pole = ItemAt(0)) {
        pole->TaskMoveUp({0, 0, 0}, false, nullptr);
        if (isEleShowEffect) pole->ShowEffect();
    }
    CompleteTask({0, 0, 0});
}

// Showing the pole node hangs on completion itself, so it happens whichever path completes the
// task.
void AT_IssueTask_MB_TT::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    if (engine::Node* pole = biandan.Get()) PXUtils::Show(pole);
}

QV_COMPONENT(AT_IssueTask_MB_TT);
