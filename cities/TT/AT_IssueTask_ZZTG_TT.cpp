/*
 * Runs a sung dialogue as a chain of timed bubbles. AutoShowChat puts up the waiting bubbles and
 * opens isCanClick; a man's tap closes it, takes the bubbles down and lets him sing. When his line
 * ends, SkipWomanChat lets the next woman answer and calls AutoShowChat again, which closes the
 * loop. clickManIdx is the man expected next, clickWomanIdx the number of women who have had their
 * turn, and isOver stops the chain after a win, a wrong man or a time-out.
 */
#include "cities/TT/AT_IssueTask_ZZTG_TT.h"

#include <algorithm>

#include "cities/TT/AT_IssueTask_ZJ_TT.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/ElementContent.h"
#include "level/NodeSteps.h"
#include "level/chat/NormalChatModel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_ZZTG_TT::Describe(engine::Fields<AT_IssueTask_ZZTG_TT>& f) {
    using T = AT_IssueTask_ZZTG_TT;
    f.Base<AT_IssueTask>();
    f.Field("mans", &T::mans);
    f.Field("womans", &T::womans);
}

using engine::Log;

namespace {

AT_TaskItem* SingerAt(const std::vector<engine::Handle<AT_TaskItem>>& singers, int k) {
    if (k < 0 || k >= static_cast<int>(singers.size())) return nullptr;
    return singers[k].Get();
}

}  // namespace

void AT_IssueTask_ZZTG_TT::InitTask() {
    givertask::LoadTexts(chatStrs1, kWomanText);
    givertask::LoadTexts(chatStrs, kManText);
    // Four lines for the men call for three women, as the last man gets no answer. A mismatch is
    // logged and the task still starts.
    if (static_cast<int>(mans.size()) != ManCount() ||
        static_cast<int>(womans.size()) != ManCount() - 1)
        Log::Error("ZZTG: 需要 " + std::to_string(ManCount()) + " 个阿哥和 " +
                   std::to_string(ManCount() - 1) + " 个阿妹，现有 " + std::to_string(mans.size()) +
                   " 和 " + std::to_string(womans.size()));
    AT_IssueTask::InitTask();
}

// The base's own item set-up is not called here; both groups get their tap handlers from the two
// loops, each handler carrying its singer's index.
void AT_IssueTask_ZZTG_TT::InitATItem() {
    AutoShowChat();
    for (int k = 0; k < static_cast<int>(womans.size()); ++k) {
        AT_TaskItem* woman = SingerAt(womans, k);
        ::ElementContent* content = woman ? woman->ElementContent() : nullptr;
        if (!content) continue;
        content->SetBoxState(true);
        content->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [this, k] { ClickWoman(k); })));
    }
    for (int k = 0; k < static_cast<int>(mans.size()); ++k) {
        AT_TaskItem* man = SingerAt(mans, k);
        ::ElementContent* content = man ? man->ElementContent() : nullptr;
        if (!content) continue;
        content->SetBoxState(true);
        content->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [this, k] { ClickManOfIndex(k); })));
    }
}

void AT_IssueTask_ZZTG_TT::AutoShowChat() {
    const std::string line = nodesteps::TextOr(kWaitText, "轮到我了吗？");
    for (int k = 0; k < static_cast<int>(mans.size()); ++k) {
        // Men already tapped stay without a bubble: after man 0 has sung, only men 1 to 3 wait
        // again.
        if (std::find(clicked_idxs.begin(), clicked_idxs.end(), k) != clicked_idxs.end()) continue;
        // Its end step returns it to the pool; the pool's next user sets its own hold.
        if (NormalChatModel* bubble = ttvillage::Say(SingerAt(mans, k), line, kWaitSeconds))
            chatModels.emplace_back(bubble);
    }
    isCanClick = true;
}

void AT_IssueTask_ZZTG_TT::ReturnWaitingBubbles() {
    for (auto& h : chatModels) {
        NormalChatModel* bubble = h.Get();
        if (!bubble) continue;
        // Its own end step would return it a second time, maybe while another
        // bubble user holds it.
        bubble->endChatCallBack = nullptr;
        // Replaces the 600 s waiting hold with that of a sung line before the bubble goes back.
        bubble->chatStrDuringTime = kLineSeconds;
        bubble->InPool(0);
    }
    chatModels.clear();
}

void AT_IssueTask_ZZTG_TT::ClickManOfIndex(int k) {
    if (isOver || !isCanClick) return;
    if (std::find(clicked_idxs.begin(), clicked_idxs.end(), k) != clicked_idxs.end()) return;
    // Recorded whether he was right or wrong, so he neither waits nor takes another tap in this
    // attempt.
    clicked_idxs.push_back(k);
    ReturnWaitingBubbles();
    if (k == clickManIdx) {
        clickManIdx += 1;
    } else {
        isOver = true;
        ShowPanelLoseFlow(kFailText, kAgainText, achievementID,
                          engine::Guard(this, [this] { Retry(); }),
                          engine::Guard(this, [this] { GiveUp(); }));
    }
    // Must come before Say: when no bubble can be shown, the end step runs at once and
    // AutoShowChat reopens the taps, which a later reset would block for good.
    isCanClick = false;
    const int attempt = attempt_;
    const std::string line = k < ManCount() ? chatStrs[k] : std::string();
    // After a wrong man isOver keeps the women silent. If a retry has already cleared isOver while
    // his line still runs, the attempt number differs (0 captured, 1 current) and the old line is
    // ignored.
    ttvillage::Say(SingerAt(mans, k), line, kLineSeconds, engine::Guard(this, [this, attempt] {
                       if (!isOver && attempt == attempt_) SkipWomanChat();
                   }));
    // True after the fourth correct man, when clickManIdx goes from 3 to 4; a wrong man leaves it
    // unchanged.
    if (clickManIdx >= ManCount()) {
        CompleteTask({0, 0, 0});
        EndTheTask();
        AT_TriggerElement* giver = triggerEle.Get();
        if (::ElementContent* content = giver ? giver->ElementContent() : nullptr)
            content->SetBoxState(true);
        isOver = true;
    }
}

void AT_IssueTask_ZZTG_TT::SkipWomanChat() {
    // The waiting bubbles return even when no woman's line is left, otherwise isCanClick would
    // stay false.
    if (clickWomanIdx < static_cast<int>(chatStrs1.size()))
        ttvillage::Say(SingerAt(womans, clickWomanIdx), chatStrs1[clickWomanIdx], kLineSeconds);
    AutoShowChat();
    clickWomanIdx += 1;
}

void AT_IssueTask_ZZTG_TT::ClickWoman(int k) {
    // With clickWomanIdx at 1, woman 0 repeats her line and woman 1 stays silent until her turn
    // has come.
    if (k >= clickWomanIdx || k >= static_cast<int>(chatStrs1.size())) return;
    ttvillage::Say(SingerAt(womans, k), chatStrs1[k], kLineSeconds);
}

void AT_IssueTask_ZZTG_TT::Retry() {
    // The slot may have run out while the pop-ups were open.
    if (IsTaskOver()) return;
    // Makes end steps from the spoiled attempt stale before isOver is cleared below.
    attempt_ += 1;
    clickManIdx = 0;
    clickWomanIdx = 0;
    isOver = false;
    clicked_idxs.clear();
    ClickTriggerEle();
    AutoShowChat();
}

void AT_IssueTask_ZZTG_TT::GiveUp() {
    TaskManualFail();
    EndTheTask();
}

void AT_IssueTask_ZZTG_TT::EndTheTask() {
    for (auto& h : mans)
        if (AT_TaskItem* man = h.Get()) man->Init_Chat(false, "");
    for (auto& h : womans)
        if (AT_TaskItem* woman = h.Get())
            if (::ElementContent* content = woman->ElementContent()) content->SetBoxState(true);
}

void AT_IssueTask_ZZTG_TT::CloseTask() {
    // A task already over keeps its state; the clean-up below runs only for one that closes while
    // still open.
    if (IsTaskOver()) return;
    AT_IssueTask::CloseTask();
    isOver = true;
    isCanClick = false;
    ReturnWaitingBubbles();
    EndTheTask();
}

QV_COMPONENT(AT_IssueTask_ZZTG_TT);
