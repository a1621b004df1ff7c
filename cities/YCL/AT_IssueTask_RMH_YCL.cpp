/*
 * Handles a request that is fulfilled by asking repeatedly. The first accepted tap on the giver
 * goes to Grant, which claims a slot, loads the answers and triggers the task; later taps go to
 * AskAgain, which raises nowCickCount and completes the task at kAsksToGiveIn. GetChatStr picks
 * the answer by that count, so the count must change before the text is read.
 */
#include "cities/YCL/AT_IssueTask_RMH_YCL.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelTypes.h"
#include "level/NodeSteps.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_RMH_YCL::Describe(engine::Fields<AT_IssueTask_RMH_YCL>& f) {
    f.Base<AT_IssueTask>();
    f.Field("countInfo", &AT_IssueTask_RMH_YCL::countInfo);
}

using engine::Log;

void AT_IssueTask_RMH_YCL::ClickTriggerEle() {
    // Taps are dropped while a line is showing. The flag is set before branching, so a path that
    // shows no line has to clear it again itself.
    if (isChatAni) return;
    isChatAni = true;
    if (isTaskTrigger)
        AskAgain();
    else
        Grant();
}

void AT_IssueTask_RMH_YCL::Grant() {
    if (!givertask::ClaimSlot(*this)) {
        // No refusal line and no wait: the player may ask again at once.
        Log::Info("背包满了稍等再来!");
        isChatAni = false;
        return;
    }
    // Answer 0 stays empty: it has no text, since an empty text reads as a
    // missing one.
    for (size_t k = 1; k < countInfo.size(); ++k)
        countInfo[k] = nodesteps::TextOr(kFirstAnswerText + static_cast<int>(k), countInfo[k]);
    TriggerTask();
    AT_TriggerElement* giver = triggerEle.Get();
    if (giver) giver->TriggerGame();
    // Reset before GetChatStr is called below, so the request is shown with the empty answer 0.
    nowCickCount = 0;
    ATTriggerChatModel* bubble = givertask::TakeGiverBubble(*this, false);
    if (!bubble) {
        isChatAni = false;
        return;
    }
    bubble->ShowChat(givertask::ChatAnchor(giver), triggerChatStr, GetChatStr(),
                     engine::Guard(this, [this] { isChatAni = false; }), true, ChatOffset::left);
}

void AT_IssueTask_RMH_YCL::AskAgain() {
    ++nowCickCount;
    Log::Info("再次询问:" + std::to_string(nowCickCount));
    // Asks 1 to 3 only get their answer; ask 4 shows the last one and completes the task.
    if (nowCickCount < kAsksToGiveIn) {
        // The answer alone, then taps open again once it has shown.
        givertask::ShowLine(*this, GetChatStr(), givertask::ChatAnchor(triggerEle.Get()), false);
        return;
    }
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->FlashChatStr(GetChatStr(), "", true);
    CompleteTask({0, 0, 0});
}

std::string AT_IssueTask_RMH_YCL::GetChatStr() {
    if (nowCickCount >= 0 && nowCickCount < static_cast<int>(countInfo.size()))
        return countInfo[nowCickCount];
    // A countInfo shorter than the number of asks gives an empty answer and a warning, but the
    // count still runs on to completion.
    Log::Warning("回答不足 成就ID:" + std::to_string(achievementID) +
                 " 次数:" + std::to_string(nowCickCount));
    return {};
}

QV_COMPONENT(AT_IssueTask_RMH_YCL);
