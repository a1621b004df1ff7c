/*
 * Runs the pillar walk: OnTaskArmed hooks the pillars through GameStart, then ResetGame schedules
 * the blinks and the timer for GameStartCheck, which opens the taps. CLickZhuzi compares each tap
 * with wayPos at nowIndex and moves the figures until GameSuc or GameFail. A retry enters at
 * ResetGame, so it does not hook the pillars again. isCanClick gates the taps and the skip, while
 * isCanClose separately decides whether the panel may close.
 */
#include "cities/XA/Game3_DBJ_XA.h"

#include "cities/XA/AT_Task3_DBJ_XA.h"
#include "cities/XA/Game3_DBJ_ZhuZi_XA.h"
#include "cities/XA/XASteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "foundation/PXTimes.h"
#include "level/ElementContent.h"
#include "level/NodeSteps.h"

using nodesteps::At;

void Game3_DBJ_XA::Describe(engine::Fields<Game3_DBJ_XA>& f) {
    using T = Game3_DBJ_XA;
    f.Base<BaseGamePanel>();
    f.Field("task", &T::task);
    f.Field("zhuzhis", &T::zhuzhis);
    f.Field("qinwang", &T::qinwang);
    f.Field("trans_Qingwang", &T::trans_Qingwang);
    f.Field("halvek", &T::halvek);
    f.Field("trans_Halvek", &T::trans_Halvek);
    f.Field("skip", &T::skip);
    f.Field("isCanClose", &T::isCanClose);
    f.Method("Z_Skip", &T::Z_Skip);
}

AT_TaskBase* Game3_DBJ_XA::PanelTask() const {
    return task.Get();
}

void Game3_DBJ_XA::InitPanel() {}

void Game3_DBJ_XA::CloseWindow() {
    if (!isCanClose) {
        xasteps::RefuseClose();
        return;
    }
    BaseGamePanel::CloseWindow();
}

void Game3_DBJ_XA::OnTaskArmed(AT_TaskBase& armed) {
    GameStart();
    if (AT_CollectElement* souvenir = armed.finishElement.Get())
        if (::ElementContent* content = souvenir->ElementContent())
            content->AddL_ClickAction(
                engine::Action::From(engine::Guard(this, [this] { isCanClose = true; })));
}

void Game3_DBJ_XA::GameStart() {
    for (int i = 0; i < static_cast<int>(zhuzhis.size()); ++i)
        if (Game3_DBJ_ZhuZi_XA* pillar = At(zhuzhis, i))
            pillar->Init(i, engine::Guard(this, [this](int p) { CLickZhuzi(p); }));
    ResetGame();
}

void Game3_DBJ_XA::Home(engine::Node* figure, engine::Node* point) {
    if (!figure || !point) return;
    figure->SetParent(point, false);
    // Zeroed after the change of parent, as the local position is measured from the new one: the
    // figure then stands exactly on the point.
    figure->SetLocalPosition({0, 0, 0});
    figure->SetActive(true);
}

void Game3_DBJ_XA::SetGiverShown(bool shown) {
    AT_Task3_DBJ_XA* t = task.Get();
    nodesteps::SetShown(t ? t->triggerEle.Get() : nullptr, shown);
}

void Game3_DBJ_XA::ResetGame() {
    isCanClick = false;
    // A pillar can occur twice on the path and is then asked to blink twice: pillar 1 is at steps
    // 0 and 3, so it blinks at 4 s and 7 s.
    for (int i = 0; i < kSteps; ++i)
        if (Game3_DBJ_ZhuZi_XA* pillar = At(zhuzhis, wayPos[static_cast<size_t>(i)]))
            pillar->Blink(static_cast<float>(i) + kFirstBlink);
    Home(halvek.Get(), trans_Halvek.Get());
    Home(qinwang.Get(), trans_Qingwang.Get());
    nowIndex = 0;
    // An earlier timer is not cancelled but outnumbered. If a second reset comes 5 s after the
    // first, the first timer fires at 14 s with show 1 against show_ 2 and does nothing; the taps
    // open at 19 s.
    const unsigned show = ++show_;
    PXTimes::AddTime(ShowSeconds(), engine::Guard(this, [this, show] {
                         if (show == show_) GameStartCheck();
                     }));
}

void Game3_DBJ_XA::GameStartCheck() {
    // The task may have ended while the show ran; the taps then stay shut and the giver is not
    // hidden.
    if (TaskOver()) return;
    nodesteps::SetShown(skip, true);
    isCanClick = true;
    SetGiverShown(false);
}

void Game3_DBJ_XA::CLickZhuzi(int index) {
    if (!isCanClick) return;
    // nowIndex stays below kSteps here, since the ninth right tap calls GameSuc, which shuts the
    // taps.
    if (index != wayPos[static_cast<size_t>(nowIndex)]) {
        GameFail();
        return;
    }
    if (Game3_DBJ_ZhuZi_XA* pillar = At(zhuzhis, index)) pillar->SetObject(qinwang.Get());
    // Runs before nowIndex advances: on the third right tap it is 2, so the chaser goes to
    // wayPos[1], pillar 0. On the first tap he stays at his start.
    if (nowIndex > 0)
        if (Game3_DBJ_ZhuZi_XA* behind = At(zhuzhis, wayPos[static_cast<size_t>(nowIndex - 1)]))
            behind->SetObject(halvek.Get());
    if (++nowIndex == kSteps) GameSuc();
}

void Game3_DBJ_XA::GameSuc() {
    HideSkip();
    isCanClick = false;
    nodesteps::SetShown(halvek, false);
    Home(qinwang.Get(), trans_Qingwang.Get());
    SetGiverShown(true);
    if (TaskOver()) return;
    CompletePanelTask();
    // Reached only when this win completed the task; if it was already over, the return above
    // leaves the panel's closing as it was.
    isCanClose = false;
}

void Game3_DBJ_XA::GameFail() {
    HideSkip();
    isCanClick = false;
    xasteps::Lose(PanelTask(), kReasonText, kQuestionText,
                  engine::Guard(this, [this] { ResetGame(); }), engine::Guard(this, [this] {
                      nodesteps::SetShown(qinwang, false);
                      // On giving up, the chaser takes the hidden king's starting point instead of
                      // his own.
                      Home(halvek.Get(), trans_Qingwang.Get());
                      SetGiverShown(true);
                      if (AT_TaskBase* t = PanelTask()) t->TaskManualFail();
                  }));
}

void Game3_DBJ_XA::ADCallBack(bool watched) {
    if (watched) GameSuc();
}

QV_COMPONENT(Game3_DBJ_XA);
