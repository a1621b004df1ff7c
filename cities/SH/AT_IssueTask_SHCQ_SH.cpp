/*
 * Runs a follow-the-instructions game in which the giver moves, says a line and waits for the
 * matching pane. count ties it together: it is the index of the next line, so while a line is up
 * the wanted pane is currentIndex[count - 1]. personMove reads count and ShowLine raises it, so
 * the move has to come first. A right tap repeats that pair until the lines run out, and a retry
 * sets count back to 0.
 */
#include "cities/SH/AT_IssueTask_SHCQ_SH.h"

#include "cities/SH/SHSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/NodeSteps.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/GiverTaskSteps.h"

using nodesteps::SetShown;

void AT_IssueTask_SHCQ_SH::Describe(engine::Fields<AT_IssueTask_SHCQ_SH>& f) {
    using T = AT_IssueTask_SHCQ_SH;
    f.Base<AT_IssueTask>();
    f.Field("skipBtn", &T::skipBtn);
    f.Field("pos", &T::pos);
    f.Field("tc", &T::tc);
    f.Method("OnClickSkipButton", &T::OnClickSkipButton);
}

ChatOffset AT_IssueTask_SHCQ_SH::SideOf(int count) {
    return count >= 1 && count <= 3 ? ChatOffset::right : ChatOffset::left;
}

void AT_IssueTask_SHCQ_SH::ClickTriggerEle() {
    if (isChatAni) return;
    isChatAni = true;
    AT_TriggerElement* giver = triggerEle.Get();
    // Once granted, a tap on the giver only repeats the current line and leaves count alone.
    // isChatAni is cleared on both paths, or the giver would stop answering.
    if (isTaskTrigger) {
        ATTriggerChatModel* bubble = chatModel.Get();
        if (bubble && giver)
            bubble->ReShowChat(givertask::ChatAnchor(giver),
                               engine::Guard(this, [this] { isChatAni = false; }));
        else
            isChatAni = false;
        return;
    }
    if (!ClaimTriggerSlot()) return;
    SetShown(skipBtn, true);
    TriggerTask();
    if (giver) giver->TriggerGame();
    givertask::LoadTexts(dialogs, kFirstLine);
    chatModel = givertask::TakeGiverBubble(*this, false);
    personMove();
    ShowLine(chatOffset);
    InitATItem();
}

void AT_IssueTask_SHCQ_SH::personMove() {
    // The old bubble is ended before the giver moves, as it was placed at his former spot.
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat(nullptr);
    AT_TriggerElement* giver = triggerEle.Get();
    // With no place for this line the giver stays where he is and the game goes on.
    if (!giver || count < 0 || count >= static_cast<int>(pos.size())) return;
    if (engine::Node* at = pos[static_cast<size_t>(count)].Get())
        giver->GetNode()->SetLocalPosition(at->LocalPosition());
}

void AT_IssueTask_SHCQ_SH::ShowLine(ChatOffset side) {
    ATTriggerChatModel* bubble = chatModel.Get();
    const std::string line =
        count < static_cast<int>(dialogs.size()) ? dialogs[static_cast<size_t>(count)] : "";
    // Raised even when there is no bubble or no text, so that the taps are still judged against
    // the right pane.
    ++count;
    if (!bubble) {
        isChatAni = false;
        return;
    }
    bubble->ShowChat(givertask::ChatAnchor(triggerEle.Get()), line, GetChatStr(),
                     engine::Guard(this, [this] { isChatAni = false; }), true, side);
}

void AT_IssueTask_SHCQ_SH::ShowDialog() {
    // The side is taken before ShowLine raises count, and stored in both the task and the giver so
    // that they agree.
    const ChatOffset side = SideOf(count);
    chatOffset = side;
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->chatOffset = side;
    ShowLine(side);
}

void AT_IssueTask_SHCQ_SH::ClickAchieveItem(int i) {
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    // The pane's box is not shut here, so the same pane can be tapped again after a retry.
    IsGameOver(i);
}

void AT_IssueTask_SHCQ_SH::HidePanes() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* pane = ItemAt(i)) pane->GetNode()->SetActive(false);
}

void AT_IssueTask_SHCQ_SH::IsGameOver(int i) {
    // Before the first line count is 0 and count - 1 would fall outside currentIndex.
    if (IsTaskOver() || count < 1) return;
    if (i == currentIndex[static_cast<size_t>(count - 1)]) {
        if (count < kLines) {
            personMove();
            ShowDialog();
            return;
        }
        HidePanes();
        SetShown(skipBtn, false);
        SetCloseShown(false);
        CompleteTask({0, 0, 0});
        return;
    }
    ShowPanelLoseFlow(nodesteps::Text(kFailText), kAgainText, achievementID,
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { CloseGame(); }));
}

void AT_IssueTask_SHCQ_SH::GameAgain() {
    if (IsTaskOver()) return;
    // Must come before personMove, which then takes the giver back to pos[0].
    count = 0;
    personMove();
    ShowDialog();
}

void AT_IssueTask_SHCQ_SH::CloseGame() {
    SetShown(skipBtn, false);
    TaskManualFail();
}

void AT_IssueTask_SHCQ_SH::SetCloseShown(bool shown) {
    if (BaseGamePanel* panel = tc.Get()) SetShown(panel->obj_Close, shown);
}

void AT_IssueTask_SHCQ_SH::CompleteTask(engine::Vec3 position) {
    // The state is read before the base call changes it, so a repeated completion cannot hide the
    // close button again after TaskGot has brought it back.
    const bool wasOver = IsTaskOver();
    AT_IssueTask::CompleteTask(position);
    if (!wasOver) SetCloseShown(false);
}

void AT_IssueTask_SHCQ_SH::TaskGot() {
    const bool had = isTaskGet;
    AT_IssueTask::TaskGot();
    // Only the call that turns isTaskGet from false to true brings the close button back.
    if (isTaskGet && !had) SetCloseShown(true);
}

void AT_IssueTask_SHCQ_SH::OnClickSkipButton() {
    shsteps::TapTaskSkip(
        *this, skipBtn.Get(), [this] { return isTaskTrigger && !IsTaskOver(); },
        [this] { SkipGame(); });
}

void AT_IssueTask_SHCQ_SH::SkipGame() {
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                            // The win panel comes first and the task completes in its callback; a
                            // time-out may have ended the task by then.
                            if (IsTaskOver()) return;
                            HidePanes();
                            SetShown(skipBtn, false);
                            SetCloseShown(false);
                            CompleteTask({0, 0, 0});
                        }));
}

void AT_IssueTask_SHCQ_SH::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    SetShown(skipBtn, false);
    // The panel may be closed again whatever state the game had reached.
    SetCloseShown(true);
}

QV_COMPONENT(AT_IssueTask_SHCQ_SH);
