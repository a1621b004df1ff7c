/*
 * Runs a quiz of nine lines that are answered in a fixed order. A granted tap loads the lines and
 * arms the quiz; later taps say the current line and open the bubble, and Z_ClickPaoPao judges the
 * pick, then moves on, offers a retry or completes the task. chatIndex and the list of picks
 * advance together and are reset together by GameAgain. isShowPaoPao lets one tap open the bubble,
 * isInOpen lets one pick through, and isTriggerTask keeps the bubble shut outside a running quiz.
 */
#include "cities/FHGZ/AT_IssueTask_CJZT_FHGZ.h"

#include "cities/FHGZ/TownSteps_FHGZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_CJZT_FHGZ::Describe(engine::Fields<AT_IssueTask_CJZT_FHGZ>& f) {
    using T = AT_IssueTask_CJZT_FHGZ;
    f.Base<AT_PanelGameTask>();
    f.Field("elementContent_chaguan", &T::elementContent_chaguan);
    f.Field("tC_Game0_CG_FHGZ", &T::gamePanel);
    f.Field("paopao", &T::paopao);
    f.Field("paopaoButton", &T::paopaoButton);
    f.Field("yingwuChat", &T::yingwuChat);
}

AT_IssueTask_CJZT_FHGZ::AT_IssueTask_CJZT_FHGZ() {
    refusedSouvenir = RefusedSouvenir::Holds;
}

void AT_IssueTask_CJZT_FHGZ::OnStart() {
    AT_PanelGameTask::OnStart();
    if (::ElementContent* teahouse = elementContent_chaguan.Get())
        teahouse->AddL_ClickAction(
            engine::Action::Bind(this, &AT_IssueTask_CJZT_FHGZ::OpenTeahouse));
    else
        engine::Log::Error("AT_IssueTask_CJZT_FHGZ: 没有茶馆");
    // The list is a loaded field, so its length can differ from the default. Cutting or padding it
    // to nine keeps chatIndex, which runs from 0 to 8, a valid index.
    if (static_cast<int>(yingwuChat.size()) != kLines) {
        engine::Log::Error("AT_IssueTask_CJZT_FHGZ: 鹦鹉的话不是九句");
        yingwuChat.resize(kLines, "……");
    }
    if (paopaoButton.size() < checkResult.size())
        engine::Log::Error("AT_IssueTask_CJZT_FHGZ: 答案按钮不足九个");
    for (size_t i = 0; i < paopaoButton.size(); ++i)
        if (engine::Button* b = paopaoButton[i].Get()) {
            // Answers count from 1 to match checkResult: the button at index 8 gives 9, the right
            // first pick.
            const int answer = static_cast<int>(i) + 1;
            b->ReplaceClickListeners(
                engine::Guard(this, [this, answer] { Z_ClickPaoPao(answer); }));
            // Buttons stay dead until SetButtons opens them with the bubble.
            b->SetInteractable(false);
        }
}

void AT_IssueTask_CJZT_FHGZ::OpenTeahouse() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kTeahouseGameID);
}

void AT_IssueTask_CJZT_FHGZ::ClickTriggerEle() {
    switch (fhgztown::BeginTap(*this)) {
        case fhgztown::Tap::Busy:
        case fhgztown::Tap::Refused:
            return;
        case fhgztown::Tap::Granted:
            givertask::LoadTexts(yingwuChat, kFirstLineTextID);
            fhgztown::StartAtGiver(*this);
            // The items take no part in the quiz.
            fhgztown::SetItemBoxes(*this, false);
            isTriggerTask = true;
            if (BaseGamePanel* panel = GamePanel()) panel->ShowSkip();
            return;
        case fhgztown::Tap::Given:
            break;
    }
    fhgztown::SayAtGiver(*this, yingwuChat[static_cast<size_t>(chatIndex)]);
    // Tapping again before a pick repeats the same line without reopening the bubble, as
    // isShowPaoPao is cleared here and set again by the pick. Once the quiz has ended the line is
    // still said, but isTriggerTask holds the bubble back.
    if (isShowPaoPao && isTriggerTask) {
        ShowPaoPao();
        isShowPaoPao = false;
    }
}

void AT_IssueTask_CJZT_FHGZ::SetButtons(bool open, float seconds) {
    const engine::Vec3 to =
        open ? engine::Vec3{-kButtonScale, kButtonScale, 0} : engine::Vec3{0, 0, 0};
    for (const auto& h : paopaoButton)
        if (engine::Button* b = h.Get()) {
            // Takes effect at once, while the scaling still runs, so a shrinking button can no
            // longer be pressed.
            b->SetInteractable(open);
            engine::tween::ScaleTo(b->GetNode(), to, seconds);
        }
}

void AT_IssueTask_CJZT_FHGZ::ShowPaoPao() {
    isInOpen = true;
    if (engine::Node* bubble = paopao.Get()) engine::tween::LocalMoveY(bubble, 0, kBubbleSeconds);
    SetButtons(true, kBubbleSeconds);
}

void AT_IssueTask_CJZT_FHGZ::CloseBubble(float seconds) {
    if (engine::Node* bubble = paopao.Get()) engine::tween::LocalMoveY(bubble, kClosedY, seconds);
    // The buttons are touched only if the bubble was open; closing it again just repeats the
    // bubble's own move.
    if (isInOpen) SetButtons(false, seconds);
    isInOpen = false;
}

void AT_IssueTask_CJZT_FHGZ::Z_ClickPaoPao(int index) {
    // One pick per opening: a second press in the closing frame is not one.
    if (!isInOpen || IsTaskOver()) return;
    alredyClickIndex.push_back(index);
    CloseBubble(kBubbleSeconds);
    // Stops at the last line: 7 becomes 8 and 8 stays. A wrong pick advances it too, which
    // GameAgain undoes.
    if (chatIndex <= kLines - 2) ++chatIndex;
    isShowPaoPao = true;
    // The pick is already in the list, so n is its number counted from 1. A first pick of 9 gives
    // n = 1 and matches checkResult[0]; a first pick of 5 fails, though 5 is right as the second.
    const size_t n = alredyClickIndex.size();
    // Every pick is checked, the ninth too: any ninth answer must not win.
    const bool right = n <= checkResult.size() && index == checkResult[n - 1];
    if (!right) {
        if (BaseGamePanel* panel = GamePanel()) panel->HideSkip();
        ShowPanelLoseFlow(kFailTextID, kAgainTextID, achievementID,
                          engine::Guard(this, [this] { GameAgain(); }),
                          engine::Guard(this, [this] { TaskManualFail(); }));
        return;
    }
    // A wrong pick has returned above, so n counts right picks only.
    if (static_cast<int>(n) < kLines) return;
    if (BaseGamePanel* panel = GamePanel()) panel->HideSkip();
    isTriggerTask = false;
    CompleteTask({0, 0, 0});
    fhgztown::SetItemBoxes(*this, true);
}

void AT_IssueTask_CJZT_FHGZ::GameAgain() {
    // The task may have timed out while the try-again pop-up stood open; the quiz must not be
    // rearmed then.
    if (IsTaskOver()) return;
    chatIndex = 0;
    isShowPaoPao = true;
    for (const auto& h : paopaoButton)
        if (engine::Button* b = h.Get()) b->GetNode()->SetActive(true);
    if (BaseGamePanel* panel = GamePanel()) panel->ShowSkip();
    alredyClickIndex.clear();
}

void AT_IssueTask_CJZT_FHGZ::Skip() {
    if (IsTaskOver()) return;
    CompleteTask({0, 0, 0});
    isTriggerTask = false;
    fhgztown::SetItemBoxes(*this, true);
    CloseBubble(kSkipBubbleSeconds);
    alredyClickIndex.clear();
}

void AT_IssueTask_CJZT_FHGZ::EndQuiz() {
    if (BaseGamePanel* panel = GamePanel()) panel->HideSkip();
    fhgztown::SetItemBoxes(*this, true);
    isTriggerTask = false;
    CloseBubble(kSkipBubbleSeconds);
}

void AT_IssueTask_CJZT_FHGZ::TaskManualFail() {
    AT_PanelGameTask::TaskManualFail();
    EndQuiz();
}

void AT_IssueTask_CJZT_FHGZ::TaskTimeOut() {
    AT_PanelGameTask::TaskTimeOut();
    // An open bubble must not take picks for a closed task.
    EndQuiz();
}

QV_COMPONENT(AT_IssueTask_CJZT_FHGZ);
