/*
 * Runs a turn-based duel in which each opponent's announced skill must be answered with the right
 * button. TriggerTask loads the texts, binds the buttons and starts the first round through
 * ResetGame. Each round goes from StartFight to OnClickQiPao and, 2 s later, to Blow, which starts
 * the next round, completes the task or offers a retry. nowTurn picks the opponent, its line and
 * the right answer, and isCanClickQiPao lets one answer through a round.
 */
#include "cities/XA/AT_Task5_JYZJ_XA.h"

#include "cities/XA/AT_Task5_JYZJ_Ani_XA.h"
#include "cities/XA/AT_Task5_JYZJ_QiPao_XA.h"
#include "cities/XA/XASteps.h"
#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXTimes.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/chat/TimedBubble.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/GiverTaskSteps.h"

using nodesteps::At;

void AT_Task5_JYZJ_XA::Describe(engine::Fields<AT_Task5_JYZJ_XA>& f) {
    using T = AT_Task5_JYZJ_XA;
    f.Base<AT_IssueTask>();
    f.Field("qipao", &T::qipao);
    f.Field("tc", &T::tc);
    f.Field("ani", &T::ani);
    f.Field("chatPos", &T::chatPos);
    f.Field("fighter", &T::fighter);
    f.Field("trans_FighterPos", &T::trans_FighterPos);
    f.Method("Z_OpenWindow", &T::Z_OpenWindow);
}

void AT_Task5_JYZJ_XA::CanClose(bool can) {
    // The callback is empty until a panel sets it; without one the request is dropped.
    if (setCanClose) setCanClose(can);
}

void AT_Task5_JYZJ_XA::SetGiverTaps(bool on) {
    if (AT_TriggerElement* giver = triggerEle.Get())
        if (::ElementContent* content = giver->ElementContent()) content->SetClickState(on);
}

void AT_Task5_JYZJ_XA::Z_OpenWindow() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void AT_Task5_JYZJ_XA::ClickTriggerEle() {
    // The flag is compared before and after the base call, because only the change from false to
    // true means that this tap was accepted.
    const bool wasTriggered = isTaskTrigger;
    AT_IssueTask::ClickTriggerEle();
    // A refused tap leaves the giver tappable, so that a later visit's slot
    // can still start the duel.
    if (!wasTriggered && isTaskTrigger) SetGiverTaps(false);
}

void AT_Task5_JYZJ_XA::TriggerTask() {
    AT_TaskBase::TriggerTask();
    // The texts are loaded before the buttons are set up below, since Init writes the label
    // straight into the button.
    givertask::LoadTexts(qiPaoSkillName, kAnswerFirstText);
    givertask::LoadTexts(skillName, kSkillFirstText);
    failChat = nodesteps::TextOr(kFailChatText, failChat);
    CFGMananger* cfg = CFGMananger::Instance();
    const std::string font = cfg ? cfg->GetCurrentLanguageFont() : std::string();
    for (int i = 0; i < static_cast<int>(qipao.size()); ++i)
        if (AT_Task5_JYZJ_QiPao_XA* button = At(qipao, i))
            button->Init(font, i, engine::Guard(this, [this](int index) { OnClickQiPao(index); }),
                         i < static_cast<int>(qiPaoSkillName.size()) ? qiPaoSkillName[i] : "");
    // Start places are recorded before ResetGame, whose ResetState moves the fighters back to
    // them.
    for (auto& h : fighter)
        if (AT_Task5_JYZJ_Ani_XA* f = h.Get()) f->RecordStartState();
    ResetGame();
}

void AT_Task5_JYZJ_XA::ResetGame() {
    for (auto& h : fighter)
        if (AT_Task5_JYZJ_Ani_XA* f = h.Get()) f->ResetState();
    // A retry starts again from the first opponent, whichever one won. The 3 s wait comes before
    // each new start.
    nowTurn = 0;
    PXTimes::AddTime(kStartDelay, engine::Guard(this, [this] { StartFight(); }));
}

void AT_Task5_JYZJ_XA::StartFight() {
    // The start is delayed, so the task may have ended in the meantime.
    if (IsTaskOver()) return;
    AT_Task5_JYZJ_Ani_XA* opponent = At(fighter, nowTurn);
    if (!opponent) {
        engine::Log::Error("AT_Task5_JYZJ_XA: 没有对手" + std::to_string(nowTurn));
        return;
    }
    // A bubble still open would make the opponent ignore the ClickChat below.
    opponent->EndChat();
    engine::Node* spot = trans_FighterPos.Get();
    // Without a set spot the opponent fights from where it stands.
    opponent->InitPos(spot ? spot->LocalPosition() : opponent->GetNode()->LocalPosition(),
                      nowTurn < static_cast<int>(skillName.size()) ? skillName[nowTurn] : "");
    opponent->ClickChat();
    for (auto& h : qipao)
        if (AT_Task5_JYZJ_QiPao_XA* button = h.Get()) button->Show();
    // Answers open only once the opponent and the buttons are set, and close again on the first
    // tap.
    isCanClickQiPao = true;
}

void AT_Task5_JYZJ_XA::OnClickQiPao(int index) {
    if (!isCanClickQiPao) return;
    isCanClickQiPao = false;
    for (auto& h : qipao)
        if (AT_Task5_JYZJ_QiPao_XA* button = h.Get()) button->Hide();
    // Judged now and carried to Blow by value. In the third round nowTurn is 2, the table holds 0
    // there, and so only button 0 is right.
    const bool right = index == rightSkillIndex[static_cast<size_t>(nowTurn)];
    // The last right answer bars closing at once, not 2 s later in Blow, so the panel can't be
    // closed during the final blow.
    if (right && nowTurn == kFighters - 1) CanClose(false);
    timedbubble::Look look;
    look.holdSeconds = 1;
    look.lineLength = 5;
    look.top = true;
    engine::Node* at = chatPos.Get();
    timedbubble::Show(at ? at->Position() : GetNode()->Position(),
                      index >= 0 && index < static_cast<int>(qiPaoSkillName.size())
                          ? qiPaoSkillName[static_cast<size_t>(index)]
                          : "",
                      look);
    if (engine::UiSkeletonPlayer* me = ani.Get())
        me->AddAnimation(0, AT_Task5_JYZJ_Ani_XA::kAttack, false);
    if (AT_Task5_JYZJ_Ani_XA* opponent = At(fighter, nowTurn)) opponent->PlayAttackAni();
    // Both sides play their attack whatever the answer; the result shows only after this 2 s wait.
    PXUtils::TimeTween(kBlowSeconds, {}, engine::Guard(this, [this, right] { Blow(right); }))
        .SetTarget(this);
}

void AT_Task5_JYZJ_XA::Blow(bool right) {
    if (!right) {
        // nowTurn is left as it is on a loss, so that GameFail can let the same opponent speak. A
        // retry resets it.
        xasteps::Lose(this, kFailText, kAgainText, engine::Guard(this, [this] { ResetGame(); }),
                      engine::Guard(this, [this] { GameFail(); }));
        return;
    }
    if (AT_Task5_JYZJ_Ani_XA* opponent = At(fighter, nowTurn)) opponent->Die();
    // After the first opponent nowTurn becomes 1 and the next round follows in 2 s. After the
    // fourth it becomes 4, which is not below kFighters, and the duel is won.
    if (++nowTurn < kFighters) {
        PXUtils::TimeTween(kBlowSeconds, {}, engine::Guard(this, [this] { StartFight(); }))
            .SetTarget(this);
        return;
    }
    CanClose(false);
    // The souvenir's extra tap action, which lets the panel close again, is added before
    // CompleteTask runs.
    if (AT_CollectElement* souvenir = finishElement.Get())
        if (::ElementContent* content = souvenir->ElementContent())
            content->AddL_ClickAction(
                engine::Action::From(engine::Guard(this, [this] { CanClose(true); })));
    CompleteTask({0, 0, 0});
    SetGiverTaps(true);
}

void AT_Task5_JYZJ_XA::GameFail() {
    AT_TaskBase::TaskManualFail();
    // The giver was made untappable when its tap was accepted; giving up has to undo that just as
    // winning does.
    SetGiverTaps(true);
    if (AT_Task5_JYZJ_Ani_XA* opponent = At(fighter, nowTurn)) opponent->InitChat(failChat);
}

QV_COMPONENT(AT_Task5_JYZJ_XA);
