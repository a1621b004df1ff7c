/*
 * Runs the dance from countdown to ending. InitPanel lays out the poles, then starts the countdown
 * whose end sets them moving; the poles report back through IsSuc. A win and a skip both show the
 * win pop-up and finish in EndWon, while a loss leads to GameAgain or CloseGame. decided_ is set
 * by a win or a skip and closes the way to another skip.
 */
#include "cities/SY/TC_Game_4LJ_SY.h"

#include "cities/SY/AT_Task_4_LJ_Sy.h"
#include "cities/SY/TC_Game_4LJ_ZhuGanAni_SY.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void TC_Game_4LJ_SY::Describe(engine::Fields<TC_Game_4LJ_SY>& f) {
    using T = TC_Game_4LJ_SY;
    f.Base<BaseGamePanel>();
    f.Field("zhugan", &T::zhugan);
    f.Field("task", &T::task);
    f.Field("skipButton", &T::skipButton);
}

void TC_Game_4LJ_SY::OnCreate() {
    BaseGamePanel::OnCreate();
    // The base shows obj_Close when the pop-in ends; this panel has none.
    if (engine::Node* close = obj_Close.Get()) close->SetActive(false);
    obj_Close = {};
    HideSkip();
}

AT_TaskBase* TC_Game_4LJ_SY::PanelTask() const {
    return task.Get();
}

void TC_Game_4LJ_SY::InitPoles() {
    if (TC_Game_4LJ_ZhuGanAni_SY* poles = zhugan.Get())
        poles->Init(engine::Guard(this, [this](bool win) { IsSuc(win); }));
    else
        engine::Log::Error("TC_Game_4LJ_SY: 没有设置竹竿");
}

void TC_Game_4LJ_SY::InitPanel() {
    BaseGamePanel::InitPanel();
    // Before the countdown, so that the poles stand open and know whom to report to when StartGame
    // comes.
    InitPoles();
    panelsteps::StartCountdown(kCountdownWait, engine::Guard(this, [this] {
                                   if (TC_Game_4LJ_ZhuGanAni_SY* poles = zhugan.Get())
                                       poles->StartGame();
                                   // Hidden since OnCreate; the first play offers the skip only
                                   // once the poles move.
                                   ShowSkip();
                               }));
}

void TC_Game_4LJ_SY::EndWon() {
    CloseWindow();
    if (AT_Task_4_LJ_Sy* t = task.Get()) t->CompleteTask({0, 0, 0});
}

void TC_Game_4LJ_SY::IsSuc(bool f) {
    if (f) {
        decided_ = true;
        // Hidden now rather than after the pop-up: a skip during it would
        // end the won game a second time.
        HideSkip();
        panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { EndWon(); }));
        return;
    }
    // decided_ stays false after a loss, so a retry can still be skipped.
    HideSkip();
    ShowPanelLoseFlow(kLoseTextID, kAgainTextID, TaskSlot(),
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { CloseGame(); }));
}

void TC_Game_4LJ_SY::GameAgain() {
    ShowSkip();
    // Init clears isGameEnd, the count and the speed, which the lost game left as they were;
    // otherwise the first check would stop the new one.
    InitPoles();
    panelsteps::StartCountdown(kCountdownWait, engine::Guard(this, [this] {
                                   if (TC_Game_4LJ_ZhuGanAni_SY* poles = zhugan.Get())
                                       poles->StartGame();
                               }));
}

void TC_Game_4LJ_SY::CloseGame() {
    CloseWindow();
    if (AT_Task_4_LJ_Sy* t = task.Get()) t->TaskManualFail();
}

void TC_Game_4LJ_SY::SkipGame() {
    // Set before the pop-up, so CanSkip already refuses while it is showing.
    decided_ = true;
    if (TC_Game_4LJ_ZhuGanAni_SY* poles = zhugan.Get()) {
        poles->isGameEnd = true;  // a pole ending this frame checks nothing more
        poles->KillAll();
    }
    HideSkip();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { EndWon(); }));
}

QV_COMPONENT(TC_Game_4LJ_SY);
