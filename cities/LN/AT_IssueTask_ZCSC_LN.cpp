/*
 * Runs a find task whose giver keeps talking after the acceptance. ClickTriggerEle either accepts
 * the task or moves nowCickCount on, and GetChatStr turns that count into the line for the bubble.
 * isChatAni blocks taps while a bubble is showing.
 */
#include "cities/LN/AT_IssueTask_ZCSC_LN.h"

#include <algorithm>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/NodeSteps.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_ZCSC_LN::Describe(engine::Fields<AT_IssueTask_ZCSC_LN>& f) {
    using T = AT_IssueTask_ZCSC_LN;
    f.Base<AT_IssueTask>();
    f.Field("guTou", &T::guTou);
    f.Field("dong", &T::dong);
    f.Field("countInfo", &T::countInfo);
}

using nodesteps::SetShown;

void AT_IssueTask_ZCSC_LN::InitTask() {
    SetShown(guTou, false);
    // The giver takes over the local position of dong, which is then hidden; without dong the
    // giver stays where it is.
    if (engine::Node* place = dong.Get()) {
        if (AT_TriggerElement* giver = triggerEle.Get())
            giver->GetNode()->SetLocalPosition(place->LocalPosition());
        place->SetActive(false);
    }
    AT_IssueTask::InitTask();
}

void AT_IssueTask_ZCSC_LN::ClickTriggerEle() {
    if (isChatAni) return;
    isChatAni = true;
    AT_TriggerElement* giver = triggerEle.Get();
    const engine::Vec3 at = givertask::ChatAnchor(giver);
    if (isTaskTrigger) {
        nowCickCount = std::min(nowCickCount + 1, kLines - 1);
        ATTriggerChatModel* bubble = chatModel.Get();
        if (!bubble) {
            // With no bubble there is no end callback to clear the flag, and later taps would stay
            // blocked.
            isChatAni = false;
            return;
        }
        bubble->ShowChat(at, GetChatStr(), "", engine::Guard(this, [this] { isChatAni = false; }),
                         true, ChatOffset::mid);
        return;
    }
    if (!givertask::ClaimSlot(*this)) {
        FailToCLick();
        engine::Log::Info("背包满了稍等再来!");
        return;
    }
    // Loaded before the bubble opens, because GetChatStr reads its line from countInfo.
    givertask::LoadTexts(countInfo, kFirstText);
    TriggerTask();
    if (giver) giver->TriggerGame();
    nowCickCount = 0;
    givertask::ShowTriggerBubble(*this, false, at, GetChatStr());
    InitATItem();
}

std::string AT_IssueTask_ZCSC_LN::GetChatStr() {
    // A count outside the list gives an empty line instead of reading past its end.
    const std::string line = nowCickCount >= 0 && nowCickCount < static_cast<int>(countInfo.size())
                                 ? countInfo[static_cast<size_t>(nowCickCount)]
                                 : std::string();
    engine::Log::Info("AT_IssueTask_ZCSC_LN: " + std::to_string(nowCickCount) + " " + line);
    return line;
}

void AT_IssueTask_ZCSC_LN::CompleteTask(engine::Vec3 position) {
    // Asked before the base completes the task, so only a completion that really ends it shows
    // guTou.
    const bool wasOver = IsTaskOver();
    AT_IssueTask::CompleteTask(position);
    if (!wasOver) SetShown(guTou, true);
}

QV_COMPONENT(AT_IssueTask_ZCSC_LN);
