/*
 * Runs a watch-then-pick game: boxes that flicker are wrong, and the two that stay still are the
 * winners. The giver's first tap grants the task, and when his bubble is done ChangeBox plays the
 * show; box 0's end callback then asks the question and brings up the buttons. Start opens the
 * boxes for picking, WatchAgain replays the show, and IsGameOver judges each pick. isStart,
 * lookCount and correntCount hold the state of one try and are reset by GameAgain; isSkip marks a
 * skipped game.
 */
#include "cities/SH/AT_IssueTask_MB_SH.h"

#include <algorithm>

#include "cities/SH/AT_TaskItem_MB_SH.h"
#include "cities/SH/SHSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/GiverTaskSteps.h"

using nodesteps::SetShown;

void AT_IssueTask_MB_SH::Describe(engine::Fields<AT_IssueTask_MB_SH>& f) {
    using T = AT_IssueTask_MB_SH;
    f.Base<AT_IssueTask>();
    f.Field("boxSpr", &T::boxSpr);
    f.Field("changeSpr", &T::changeSpr);
    f.Field("yesBtn", &T::yesBtn);
    f.Field("noBtn", &T::noBtn);
    f.Field("txt1", &T::txt1);
    f.Field("txt2", &T::txt2);
    f.Field("tc", &T::tc);
    f.Field("skipBtn", &T::skipBtn);
    f.Method("OnClickSkipButton", &T::OnClickSkipButton);
}

void AT_IssueTask_MB_SH::InitTask() {
    AT_IssueTask::InitTask();
    shsteps::SetItemBoxes(*this, false);
}

void AT_IssueTask_MB_SH::ClickTriggerEle() {
    if (isChatAni) return;
    // Stays true until a chat callback clears it, so further taps on the giver are ignored while
    // the request and the show run.
    isChatAni = true;
    // Once given, the giver has nothing more to say.
    if (isTaskTrigger) return;
    if (!ClaimTriggerSlot()) return;
    SetShown(skipBtn, true);
    TriggerTask();
    AT_TriggerElement* giver = triggerEle.Get();
    if (giver) giver->TriggerGame();
    ATTriggerChatModel* bubble = givertask::TakeGiverBubble(*this, false);
    chatModel = bubble;
    auto shown = engine::Guard(this, [this] {
        if (IsTaskOver()) return;
        // The winners and button handlers must be in place before ChangeBox, which asks IsWinning
        // which boxes to leave still.
        currentIndex = {2, 4};
        if (engine::Button* y = yesBtn.Get())
            y->ReplaceClickListeners(engine::Guard(this, [this] { Start(); }));
        if (engine::Button* n = noBtn.Get())
            n->ReplaceClickListeners(engine::Guard(this, [this] { WatchAgain(); }));
        ChangeBox();
        isChatAni = false;
    });
    // Without a bubble there is no chat end to wait for, so the show starts at once.
    if (!bubble) {
        shown();
        return;
    }
    bubble->oneLineMaxStrCount = kBubbleLine;
    bubble->ShowChat(givertask::ChatAnchor(giver), triggerChatStr, GetChatStr(), shown, true,
                     chatOffset);
}

bool AT_IssueTask_MB_SH::IsWinning(int index) const {
    return std::find(currentIndex.begin(), currentIndex.end(), index) != currentIndex.end();
}

void AT_IssueTask_MB_SH::ChangeBox() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        auto* box = dynamic_cast<AT_TaskItem_MB_SH*>(ItemAt(i));
        if (!box) continue;
        // Box 0 alone carries the callback, so the question is asked once per show and not once
        // per box. Of boxes 0 to 5, boxes 0, 1, 3 and 5 flicker while 2 and 4 keep their pictures.
        if (i == 0)
            box->Flicker(*this, engine::Guard(this, [this] { ShowTriChat(); }));
        else if (!IsWinning(i))
            box->Flicker(*this, {});
    }
}

void AT_IssueTask_MB_SH::ShowTriChat() {
    if (IsTaskOver()) return;
    if (ATTriggerChatModel* bubble = chatModel.Get())
        bubble->ShowChat(givertask::ChatAnchor(triggerEle.Get()), nodesteps::Text(kAskText),
                         GetChatStr(), engine::Guard(this, [this] { isChatAni = false; }), true,
                         chatOffset);
    if (!isStart) BtnShow();
}

void AT_IssueTask_MB_SH::BtnShow() {
    if (isSkip) return;
    // The giver takes no taps while the choice is up; Start and WatchAgain open his box again.
    shsteps::SetGiverBox(*this, false);
    if (engine::Button* y = yesBtn.Get()) {
        SetShown(y, true);
        y->SetInteractable(true);
    }
    SetShown(txt1, true);
    if (engine::Button* n = noBtn.Get()) {
        // lookCount is 0 at the first choice, so the watch-again button shows; it is then 1, and
        // after the replay only the start button is offered.
        SetShown(n, lookCount < 1);
        n->SetInteractable(true);
    }
    SetShown(txt2, true);
    ++lookCount;
}

void AT_IssueTask_MB_SH::BtnHide() {
    if (isSkip) return;
    SetShown(yesBtn, false);
    SetShown(txt1, false);
    SetShown(noBtn, false);
    SetShown(txt2, false);
}

void AT_IssueTask_MB_SH::Start() {
    // The buttons are hidden before the check, so they go away even when the task has ended
    // meanwhile.
    BtnHide();
    if (engine::Button* y = yesBtn.Get()) y->SetInteractable(false);
    if (IsTaskOver()) return;
    InitATItem();
    isStart = true;
    shsteps::SetGiverBox(*this, true);
}

void AT_IssueTask_MB_SH::WatchAgain() {
    BtnHide();
    if (engine::Button* y = yesBtn.Get()) y->SetInteractable(false);
    if (IsTaskOver()) return;
    // The replay ends in box 0's callback again, which brings the choice back through ShowTriChat.
    ChangeBox();
    shsteps::SetGiverBox(*this, true);
}

void AT_IssueTask_MB_SH::ClickAchieveItem(int i) {
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    // A picked box is shut so that tapping the same winner twice cannot make up the two right
    // picks.
    if (AT_TaskItem* box = ItemAt(i))
        if (::ElementContent* c = box->ElementContent()) c->SetBoxState(false);
    IsGameOver(i);
}

void AT_IssueTask_MB_SH::ShowBoxPicture(int box, int picture) {
    if (picture >= 0 && picture < static_cast<int>(boxSpr.size()))
        shsteps::SetPicture(ItemAt(box), boxSpr[static_cast<size_t>(picture)]);
}

void AT_IssueTask_MB_SH::SetCloseShown(bool shown) {
    if (BaseGamePanel* panel = tc.Get()) SetShown(panel->obj_Close, shown);
}

// A wrong pick offers the retry at once. Picking 2 raises correntCount to 1 and the game goes on;
// picking 4 raises it to 2 and starts the win, in either order.
void AT_IssueTask_MB_SH::IsGameOver(int i) {
    if (IsTaskOver()) return;
    if (!IsWinning(i)) {
        ShowPanelLoseFlow(kFailText, kAgainText, achievementID,
                          engine::Guard(this, [this] { GameAgain(); }),
                          engine::Guard(this, [this] { CloseGame(); }));
        return;
    }
    shsteps::SetPicture(ItemAt(i), changeSpr);
    if (++correntCount < 2) return;
    SetShown(skipBtn, false);
    shsteps::SetItemBoxes(*this, false);
    SetCloseShown(false);
    shsteps::After(*this, kSwapSeconds, [this] {
        // A second has passed since the winning pick, and the task may have ended in it. Otherwise
        // boxes 2 and 4 trade pictures before the task completes.
        if (IsTaskOver()) return;
        ShowBoxPicture(2, 4);
        ShowBoxPicture(4, 2);
        CompleteTask({0, 0, 0});
    });
}

// Starts a new try. A winner picked before the miss still shows changeSpr, so boxes 2 and 4 get
// their own pictures back after a second; they do not flicker, so the replay already running does
// not clash with this. With lookCount at 0, watching again is offered once more.
void AT_IssueTask_MB_SH::GameAgain() {
    shsteps::After(*this, kSwapSeconds, [this] {
        ShowBoxPicture(2, 2);
        ShowBoxPicture(4, 4);
    });
    isStart = false;
    correntCount = 0;
    lookCount = 0;
    shsteps::SetItemBoxes(*this, false);
    if (!IsTaskOver()) ChangeBox();
}

void AT_IssueTask_MB_SH::CloseGame() {
    SetShown(skipBtn, false);
    shsteps::SetItemBoxes(*this, false);
    TaskManualFail();
}

void AT_IssueTask_MB_SH::OnClickSkipButton() {
    shsteps::TapTaskSkip(
        *this, skipBtn.Get(), [this] { return isTaskTrigger && !IsTaskOver(); },
        [this] { Z_Skip(); });
}

void AT_IssueTask_MB_SH::Z_Skip() {
    // Set first, so that a show still running cannot bring the buttons up through BtnShow.
    isSkip = true;
    SetShown(skipBtn, false);
    CompleteTask({0, 0, 0});
    shsteps::SetItemBoxes(*this, false);
    SetCloseShown(false);
}

void AT_IssueTask_MB_SH::TaskGot() {
    const bool had = isTaskGet;
    AT_IssueTask::TaskGot();
    // The close button returns only when the base call has really changed isTaskGet, not on a
    // repeated or refused call.
    if (isTaskGet && !had) SetCloseShown(true);
}

void AT_IssueTask_MB_SH::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    BtnHide();
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (auto* box = dynamic_cast<AT_TaskItem_MB_SH*>(ItemAt(i))) box->StopFlicker();
    SetShown(skipBtn, false);
    // The time-out can fall in the second between the last right pick and the completion, when the
    // close button is already hidden.
    SetCloseShown(true);
}

QV_COMPONENT(AT_IssueTask_MB_SH);
