/*
 * Runs a court case: granting it makes the suspects protest, the judge's tap opens a bubble of
 * choices, and the choice taken is the verdict. A right choice and a skip both end in Solved,
 * while a wrong one leads to GameAgain or a manual failure. clickTimes decides whether the judge's
 * tap opens the bubble, and startChatInfo keeps the suspects' own lines until the case ends.
 * Completion also links to the costume task, for which one suspect can hand over wooden shoes.
 */
#include "cities/JL/AT_IssueTask_RZS_JL.h"

#include <algorithm>
#include <utility>

#include "cities/JL/AT_IssueTask_XZ_JL.h"
#include "cities/JL/AT_TaskItem_RZS_JL.h"
#include "cities/JL/JLSteps.h"
#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSkip.h"
#include "level/minigames/PanelSteps.h"

void AT_IssueTask_RZS_JL::Describe(engine::Fields<AT_IssueTask_RZS_JL>& f) {
    using T = AT_IssueTask_RZS_JL;
    f.Base<AT_PanelGameTask>();
    f.Field("allEvi", &T::allEvi);
    f.Field("paopao", &T::paopao);
    f.Field("paopaos", &T::paopaos);
    f.Field("skipButton", &T::skipButton);
    // The content name and the member differ here: game5_RZS_JL is stored in gamePanel.
    f.Field("game5_RZS_JL", &T::gamePanel);
    f.Field("aT_IssueTask_XZ_JL", &T::aT_IssueTask_XZ_JL);
    f.Field("aT_TaskItem_RZS_JLs", &T::aT_TaskItem_RZS_JLs);
    f.Field("chatInfo", &T::chatInfo);
    f.Method("ClickTrigger", &T::ClickTrigger);
    f.Method("OnClickSkipButton", &T::OnClickSkipButton);
}

AT_TaskItem_RZS_JL* AT_IssueTask_RZS_JL::Suspect(int i) const {
    // The range is checked while the index is still signed; a negative one cast to size_t would
    // become huge.
    if (i < 0 || i >= static_cast<int>(aT_TaskItem_RZS_JLs.size())) return nullptr;
    return aT_TaskItem_RZS_JLs[static_cast<size_t>(i)].Get();
}

void AT_IssueTask_RZS_JL::OnCreate() {
    AT_PanelGameTask::OnCreate();
    // The actions are added once, at creation, so a retry only has to switch the boxes on again.
    for (size_t i = 0; i < paopaos.size(); ++i)
        if (::ElementContent* choice = paopaos[i].Get()) {
            const int index = static_cast<int>(i);
            choice->AddL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, index] { ClickPaopao(index); })));
        }
}

// ---- the judge ---------------------------------------------------------------------

void AT_IssueTask_RZS_JL::ClickTriggerEle() {
    // The first judge tap of an open case (after its start or a retry) also
    // opens the choice bubble; every tap replays the judge's line.
    if (!isChatAni && isTaskTrigger && IsGameLive() && clickTimes == 0) {
        ShowPaopao();
        // Further taps on the judge no longer open the bubble until GameAgain sets this back to 0.
        clickTimes = 1;
    }
    AT_PanelGameTask::ClickTriggerEle();
}

void AT_IssueTask_RZS_JL::OnTriggerGranted() {
    if (CFGMananger* cfg = CFGMananger::Instance()) {
        std::string line = cfg->GetDynamicText(kProtestText).text;
        // An empty configured text leaves chatInfo with the value it already had.
        if (!line.empty()) chatInfo = std::move(line);
    }
    isTriggerTask = true;
    // The suspects' own lines are saved before InitChat gives them the protest. The list is
    // cleared first, and a missing suspect adds an empty string, so entry i still belongs to
    // suspect i.
    startChatInfo.clear();
    for (size_t i = 0; i < aT_TaskItem_RZS_JLs.size(); ++i) {
        AT_TaskItem_RZS_JL* suspect = Suspect(static_cast<int>(i));
        startChatInfo.push_back(suspect ? suspect->chatStr : std::string());
    }
    InitChat();
    nodesteps::SetShown(skipButton, true);
}

void AT_IssueTask_RZS_JL::CloseChat() {
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat(nullptr);
    // ClickTriggerEle opens the bubble only while this is false.
    isChatAni = false;
}

void AT_IssueTask_RZS_JL::ClickTrigger() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

// ---- the suspects ------------------------------------------------------------------

void AT_IssueTask_RZS_JL::InitChat() {
    for (auto& h : aT_TaskItem_RZS_JLs)
        if (AT_TaskItem_RZS_JL* suspect = h.Get()) {
            suspect->Init_Chat(true, chatInfo);
            // Colour 1 goes with the protest; InitStartChat returns to colour 0 with the suspects'
            // own lines.
            suspect->ClickChangeChatColor(1);
        }
}

void AT_IssueTask_RZS_JL::ClickAchieveItem(int clickItemIndex) {
    // Tapping a suspect only plays their chat; the verdict is taken from the choice bubbles.
    if (AT_TaskItem_RZS_JL* suspect = Suspect(clickItemIndex)) suspect->ClickChat();
}

void AT_IssueTask_RZS_JL::InitStartChat() {
    for (size_t i = 0; i < aT_TaskItem_RZS_JLs.size(); ++i) {
        AT_TaskItem_RZS_JL* suspect = aT_TaskItem_RZS_JLs[i].Get();
        if (!suspect) continue;
        // The saved list is empty if the case was never granted; the suspects then keep the line
        // they have.
        if (i < startChatInfo.size()) suspect->Init_Chat(true, startChatInfo[i]);
        suspect->ClickChangeChatColor(0);
        if (::ElementContent* content = suspect->ElementContent())
            content->SetL_ClickAction(
                engine::Action::Bind(static_cast<ChatElement*>(suspect), &ChatElement::ClickChat));
    }
}

// ---- the verdict --------------------------------------------------------------------

void AT_IssueTask_RZS_JL::ShowPaopao() {
    jlsteps::ScaleBubble(paopao.Get(), 1);
}

void AT_IssueTask_RZS_JL::ClosePaopao() {
    jlsteps::ScaleBubble(paopao.Get(), 0);
}

void AT_IssueTask_RZS_JL::ChangePaopaoBoxState(bool isOpen) {
    // Only choices with a matching item are switched: four bubbles and three items would leave the
    // fourth untouched.
    const size_t choices = std::min(paopaos.size(), ATelements.size());
    for (size_t i = 0; i < choices; ++i)
        if (::ElementContent* choice = paopaos[i].Get()) choice->SetBoxState(isOpen);
}

void AT_IssueTask_RZS_JL::ClickPaopao(int index) {
    // A case already decided (or closed by its time) takes no verdict.
    if (!IsGameLive()) return;
    // The choices are switched off and the bubble closed before any pop-up, so one opening gives
    // one verdict.
    ChangePaopaoBoxState(false);
    ClosePaopao();
    if (index == rightChoose) {
        isTriggerTask = false;
        panelsteps::ShowWin(achievementID, engine::Guard(this, [this] { Solved(); }));
        return;
    }
    // The first callback tries again and the second gives up. Giving up fails the task only if it
    // has not ended meanwhile, but restores the suspects' lines in either case.
    ShowPanelLoseFlow(kFailText, kAgainText, achievementID,
                      engine::Guard(this, [this] { GameAgain(); }), engine::Guard(this, [this] {
                          nodesteps::SetShown(skipButton, false);
                          if (!IsTaskOver()) TaskManualFail();
                          InitStartChat();
                          isTriggerTask = false;
                      }));
}

void AT_IssueTask_RZS_JL::Solved() {
    // The suspects' click actions are set before CompleteTask adds the shoes action through
    // OfferShoes; set afterwards, they could displace it.
    InitStartChat();
    CompleteTask({0, 0, 0});
    nodesteps::SetShown(skipButton, false);
}

void AT_IssueTask_RZS_JL::GameAgain() {
    // The slot's time may have run out while the pop-ups were open.
    if (IsTaskOver()) return;
    // With the count at 0 the judge's next tap opens the bubble again.
    clickTimes = 0;
    isTriggerTask = true;
    ChangePaopaoBoxState(true);
    for (auto& h : allEvi)
        if (engine::Image* clue = h.Get()) {
            // Each clue goes back to undrawn and tappable.
            clue->SetFillAmount(0);
            clue->SetRaycastTarget(true);
        }
    // The evidence panel lays its nine clues out again.
    OnArmed();
}

// ---- the skip ----------------------------------------------------------------------

void AT_IssueTask_RZS_JL::SeeAd() {
    TapSkipButton(
        *this, SkipRules{}, panelsteps::SkipAdvID(achievementID), skipButton.Get(),
        [this] { return IsGameLive(); }, [this] { SeeAdCallBack(true); });
}

void AT_IssueTask_RZS_JL::SeeAdCallBack(bool watched) {
    // Nothing is skipped unless the callback reports the ad as watched.
    if (watched) SkipGame();
}

void AT_IssueTask_RZS_JL::SkipGame() {
    // The button is hidden before the win pop-up, so the skip cannot be started from it again;
    // from here the path is the same as after a right verdict.
    nodesteps::SetShown(skipButton, false);
    isTriggerTask = false;
    ClosePaopao();
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] { Solved(); }));
}

// ---- the case's end and the shoes ---------------------------------------------------

void AT_IssueTask_RZS_JL::CompleteTask(engine::Vec3 position) {
    // A task that is already over returns here, so a repeated call does not add the shoes action
    // to the suspect again.
    if (IsTaskOver()) return;
    AT_PanelGameTask::CompleteTask(position);
    OfferShoes();
}

void AT_IssueTask_RZS_JL::OfferShoes() {
    // The costume task is prepared first, then the suspect gets the hand-over in addition to the
    // click action already there.
    if (AT_IssueTask_XZ_JL* costume = aT_IssueTask_XZ_JL.Get()) costume->InitWoodenShoes();
    AT_TaskItem_RZS_JL* suspect = Suspect(kShoesSuspect);
    if (::ElementContent* content = suspect ? suspect->ElementContent() : nullptr)
        content->AddL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_RZS_JL::HandOverShoes));
}

void AT_IssueTask_RZS_JL::HandOverShoes() {
    AT_IssueTask_XZ_JL* costume = aT_IssueTask_XZ_JL.Get();
    // The shoes change hands only while the costume task is running and still lacks them. isFirst
    // is true once they have been handed over, so later taps do nothing more here.
    if (!costume || !costume->isTriggerTask || costume->isGetWoodenShoes || isFirst) return;
    costume->ClickWoodenShoes();
    isFirst = true;
}

void AT_IssueTask_RZS_JL::InitRZS() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // On a later visit the offer is rebuilt only if this case was won and the costume is still
    // unfinished; otherwise the shoes have no use.
    if (level && level->BaseIDGetAchieveIsComplete(kSlot) &&
        !level->BaseIDGetAchieveIsComplete(kCostumeSlot))
        OfferShoes();
}

void AT_IssueTask_RZS_JL::TaskTimeOut() {
    // The state is read before the base call, which may itself end the task; read afterwards, it
    // could no longer tell a fresh time-out from a case that was already closed, and the clean-up
    // below would be skipped.
    const bool wasOver = IsTaskOver();
    AT_PanelGameTask::TaskTimeOut();
    if (wasOver) return;
    // The closed case takes no verdict and no skip, and the suspects speak
    // their own lines again.
    ChangePaopaoBoxState(false);
    ClosePaopao();
    nodesteps::SetShown(skipButton, false);
    InitStartChat();
}

QV_COMPONENT(AT_IssueTask_RZS_JL);
