/*
 * Shared steps for tasks handed out by a talking giver: claim a slot in the collect bar, open the
 * giver's bubble, then reuse that bubble for later lines until the task completes. task.chatModel
 * carries the bubble from TakeGiverBubble to BeginGiverTap and ShowLine. task.isChatAni is the
 * busy flag: BeginGiverTap sets it, and the end of a bubble or of the refusal pause clears it.
 * StartDialogue claims its slot itself and only clears the flag, so setting it is left to the
 * caller.
 */
#include "level/tasks/GiverTaskSteps.h"

#include "data/CFGMananger.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/IElmement.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/AT_IssueTask.h"

namespace givertask {

namespace {
constexpr float kRefusalSeconds = 2.8f;
}  // namespace

engine::Vec3 ChatAnchor(IElmement* e) {
    if (!e) return {};
    engine::Node* anchor = e->ChatPos();
    return anchor ? anchor->Position() : e->GetNode()->Position();
}

void Say(IElmement* e, const std::string& line, int strLimit) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level || !e) return;
    level->ShowNormalChat_AutoRecycle(line, ChatAnchor(e), e->isTopElement, nullptr, nullptr,
                                      strLimit, 0, ChatOffset::mid);
}

bool ClaimSlot(AT_IssueTask& task) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    PassCollectBox* bar = level ? level->CollectBox() : nullptr;
    return bar && bar->ClickATTask(&task, task.GetTaskCountInfo(false));
}

ATTriggerChatModel* TakeGiverBubble(AT_IssueTask& task, bool middle) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    AT_TriggerElement* giver = task.triggerEle.Get();
    ATTriggerChatModel* bubble =
        level && giver ? level->GetIssueTaskChat(!middle && giver->isTopElement) : nullptr;
    // Stored even when null, so after a failed fetch ShowLine does not speak through an earlier
    // bubble.
    task.chatModel = bubble;
    if (!bubble) engine::Log::Error("未找到任务气泡 成就ID:" + std::to_string(task.achievementID));
    return bubble;
}

void LoadTexts(std::vector<std::string>& lines, int firstID) {
    CFGMananger* cfg = CFGMananger::Instance();
    if (!cfg) return;
    // The vector's size decides how many texts are read: three lines with firstID 100 take IDs
    // 100, 101 and 102. An empty text leaves the line already in that place.
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string text = cfg->GetDynamicText(firstID + static_cast<int>(i)).text;
        if (!text.empty()) lines[i] = std::move(text);
    }
}

void SetGiverAlpha(AT_IssueTask& task, float alpha) {
    AT_TriggerElement* giver = task.triggerEle.Get();
    ::ElementContent* content = giver ? giver->ElementContent() : nullptr;
    if (engine::SpriteRenderer* sr = content ? content->SprteR() : nullptr) sr->color.a = alpha;
}

// Busy changes nothing, and Replayed frees the flag when the bubble ends. Granted returns with the
// flag still set and isTaskTrigger untouched: the caller marks the task as started and shows the
// bubble whose end frees the giver.
GiverTap BeginGiverTap(AT_IssueTask& task) {
    if (task.isChatAni) return GiverTap::Busy;
    task.isChatAni = true;
    if (task.isTaskTrigger) {
        AT_IssueTask* t = &task;
        if (ATTriggerChatModel* bubble = task.chatModel.Get())
            bubble->ReShowChat(ChatAnchor(task.triggerEle.Get()),
                               engine::Guard(t, [t] { t->isChatAni = false; }));
        else
            task.isChatAni = false;
        return GiverTap::Replayed;
    }
    if (!ClaimSlot(task)) {
        task.FailToCLick();
        return GiverTap::Refused;
    }
    return GiverTap::Granted;
}

void ShowTriggerBubble(AT_IssueTask& task, bool middle, engine::Vec3 at, const std::string& info,
                       const std::function<void(ATTriggerChatModel&)>& setUp) {
    ATTriggerChatModel* bubble = TakeGiverBubble(task, middle);
    if (!bubble) {
        // No bubble means no end callback, so the flag is cleared here or the giver would stay
        // busy.
        task.isChatAni = false;
        return;
    }
    // Runs before ShowChat, so settings such as line length and timing are in place when the text
    // starts.
    if (setUp) setUp(*bubble);
    AT_IssueTask* t = &task;
    bubble->ShowChat(at, task.triggerChatStr, info, engine::Guard(t, [t] { t->isChatAni = false; }),
                     true, ChatOffset::mid);
}

bool StartDialogue(AT_IssueTask& task, const std::string& firstLine, engine::Vec3 at,
                   int lineLength, float lineSeconds, bool toFront) {
    AT_IssueTask* t = &task;
    if (!ClaimSlot(task)) {
        engine::Log::Info("背包满了稍等再来!");
        // The giver stays busy for the length of the refusal, then can be tapped again.
        PXUtils::TimeTween(kRefusalSeconds, {}, engine::Guard(t, [t] { t->isChatAni = false; }))
            .SetTarget(t);
        return false;
    }
    task.isTaskTrigger = true;
    // Capturing by reference is fine here because ShowTriggerBubble calls setUp before it returns
    // and does not keep it.
    ShowTriggerBubble(task, false, at, firstLine, [&](ATTriggerChatModel& bubble) {
        if (toFront) bubble.GetNode()->SetAsLastSibling();
        bubble.oneLineMaxStrCount = lineLength;
        bubble.chatStrDuringTime = lineSeconds;
    });
    // Once the slot is claimed the task starts, even if no bubble could be had.
    if (AT_TriggerElement* giver = task.triggerEle.Get()) giver->TriggerGame();
    return true;
}

void ShowLine(AT_IssueTask& task, const std::string& line, engine::Vec3 at, bool isLast) {
    AT_IssueTask* t = &task;
    // After the last line the flag stays set: the giver takes no more taps.
    auto done = engine::Guard(t, [t, isLast] {
        if (isLast)
            t->CompleteTask({0, 0, 0});
        else
            t->isChatAni = false;
    });
    ATTriggerChatModel* bubble = task.chatModel.Get();
    // Without a bubble the line counts as said at once, so a last line completes the task before
    // ShowLine returns.
    if (!bubble) {
        done();
        return;
    }
    bubble->FlashChatStr(line, "", true);
    bubble->ReShowChat(at, done);
}

}  // namespace givertask
