/*
 * Drives a shop queue by the scene clock. A tap on the keeper reads the time, and then
 * isTaskTrigger, the hour and the minute choose between starting the task, winning, failing or
 * just speaking. isChatAni is set when a tap is taken and cleared by the end callback of the
 * bubble it leads to, so taps in between are ignored.
 */
#include "cities/HK/AT00_DCHDJ_HK.h"

#include <string>

#include "cities/HK/LevelSceneManager_HK.h"
#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/chat/TimedBubble.h"
#include "level/tasks/GiverTaskSteps.h"

void AT00_DCHDJ_HK::Describe(engine::Fields<AT00_DCHDJ_HK>& f) {
    using T = AT00_DCHDJ_HK;
    f.Base<AT_IssueTask>();
    f.Field("info", &T::info);
    f.Field("info1", &T::info1);
}

namespace {

// 5 gives 05, 30 stays 30; meant for minutes, as a negative number would get a 0 before its sign.
std::string TwoDigits(int n) {
    return (n <= 9 ? "0" : "") + std::to_string(n);
}

// Every "\n" written out in a text becomes a line break.
std::string WithBreaks(std::string text) {
    // Looks for two characters, a backslash and an n, and puts one line break in their place.
    // Going on from at + 1 continues right behind that break.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

void AT00_DCHDJ_HK::InitTask() {
    AT_IssueTask::InitTask();
    info = nodesteps::TextOr(kBeforeHourText, info);
    info1 = nodesteps::TextOr(kAfterHourText, info1);
}

void AT00_DCHDJ_HK::GetNowTime() {
    // Without a Hong Kong level the reading keeps its defaults, and these still overwrite the last
    // time read.
    DayAndNightControl_HK::Reading now;
    if (LevelSceneManager_HK* level = LevelSceneManager_HK::Get()) now = level->GetNowTime();
    hour = now.hour;
    min = now.minute;
    s = now.second;
}

std::string AT00_DCHDJ_HK::GetNowTimeString() const {
    return info + std::to_string(hour) + info1 + TwoDigits(min);
}

void AT00_DCHDJ_HK::ClickTriggerEle() {
    if (isChatAni) return;
    isChatAni = true;
    GetNowTime();
    const bool opening = hour == 9 && min <= 30;  // 9:00:00 to 9:30:59
    if (isTaskTrigger) {
        if (opening) {
            CompleteTask({0, 0, 0});
            return;
        }
        // At 8:40 a queued player hears the time and keeps the task; 9:31 or 10:00 falls through
        // to the failure below. Any hour from 0 to 8 counts as before opening.
        if (hour < 9) {
            triggerChatStr = nodesteps::TextOr(kBeforeHourText, info) + std::to_string(hour) +
                             nodesteps::TextOr(kAfterHourText, info1) + TwoDigits(min) +
                             nodesteps::Text(kWaitEndText);
            ATTriggerChatModel* bubble = chatModel.Get();
            // With no bubble there is no end callback, so the flag is cleared by hand, or the
            // keeper would go on ignoring taps.
            if (!bubble) {
                isChatAni = false;
                return;
            }
            bubble->FlashChatStr(triggerChatStr, "", true);
            bubble->ReShowChat(givertask::ChatAnchor(triggerEle.Get()),
                               engine::Guard(this, [this] { isChatAni = false; }));
            return;
        }
        // Too late: the queue is lost; the keeper then says the line the
        // failure left on him. Taps stay ignored.
        TaskManualFail();
        PXUtils::TimeTween(kFailLineDelay, {},
                           engine::Guard(this,
                                         [this] {
                                             // Looked up when the delay is over, not captured
                                             // before it, since the giver may be gone by then.
                                             if (AT_TriggerElement* giver = triggerEle.Get())
                                                 giver->ClickChat();
                                         }))
            .SetTarget(this);
        return;
    }
    // Not queued yet: 7:00 to 8:59 starts the task. 6:59 and 9:31 both end at the closed line
    // below.
    if (hour == 7 || hour == 8) {
        Queue();
        return;
    }
    if (opening) {
        SayPlain(nodesteps::Text(kNotQueuedText), true);
        return;
    }
    // Breaks are replaced after the time is appended, so one written out in info or info1 is
    // turned as well.
    SayPlain(WithBreaks(nodesteps::Text(kClosedText) + GetNowTimeString()), false);
}

void AT00_DCHDJ_HK::Queue() {
    triggerChatStr = nodesteps::Text(kTriggerText) + GetNowTimeString();
    if (!ClaimTriggerSlot()) return;  // the refusal unlocks the keeper 2.8 s later
    TriggerTask();
    AT_TriggerElement* giver = triggerEle.Get();
    if (giver) giver->TriggerGame();
    ATTriggerChatModel* bubble = givertask::TakeGiverBubble(*this, false);
    // The task has already started here; a missing bubble costs only the line, so just the tap
    // lock is undone.
    if (!bubble) {
        isChatAni = false;
        return;
    }
    bubble->ShowChat(givertask::ChatAnchor(giver), triggerChatStr, GetChatStr(),
                     engine::Guard(this, [this] { isChatAni = false; }), true, chatOffset);
}

void AT00_DCHDJ_HK::SayPlain(const std::string& line, bool cutLines) {
    AT_TriggerElement* giver = triggerEle.Get();
    timedbubble::Look look;
    look.holdSeconds = kLineSeconds;
    look.cutLines = cutLines;
    look.colorType = 1;
    // Without a giver there is no offset to take over, and the middle one is used.
    look.offset = giver ? giver->chatOffset : ChatOffset::mid;
    timedbubble::Show(givertask::ChatAnchor(giver), line, look,
                      engine::Guard(this, [this] { isChatAni = false; }));
}

QV_COMPONENT(AT00_DCHDJ_HK);
