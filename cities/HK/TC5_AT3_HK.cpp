/*
 * Plays the gauges one after another and reports the outcome to the task by way of the bottles
 * panel. After an opening wait, ResetGame hides the gauges and runs the countdown, GameoStart
 * starts the gauge at turn, and that gauge answers through ClickEndBtn, which advances, wins or
 * loses. InitPanel sets turn back to 0 but ResetGame does not, so progress survives a retry.
 */
#include "cities/HK/TC5_AT3_HK.h"

#include "cities/HK/AT03_NP_HK.h"
#include "cities/HK/HKPanelSteps.h"
#include "cities/HK/TC4_AT3_HK.h"
#include "cities/HK/TC5_AT3_TrunInfo_HK.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXTimes.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void TC5_AT3_HK::Describe(engine::Fields<TC5_AT3_HK>& f) {
    using T = TC5_AT3_HK;
    f.Base<BaseGamePanel>();
    f.Field("turns", &T::turns);
    f.Field("zhanren1", &T::zhanren1);
    f.Field("zhanren2", &T::zhanren2);
    f.Field("dengren1", &T::dengren1);
    f.Field("dengren2", &T::dengren2);
    f.Field("task", &T::task);
    f.Field("tc", &T::tc);
}

using nodesteps::SetShown;

TC5_AT3_HK::TC5_AT3_HK() {
    defaultSlot = kSlot;
}

AT_TaskBase* TC5_AT3_HK::PanelTask() const {
    return task.Get();
}

void TC5_AT3_HK::InitPanel() {
    SetShown(zhanren1, true);
    SetShown(zhanren2, true);
    SetShown(dengren1, false);
    SetShown(dengren2, false);
    turn = 0;
    PXTimes::AddTime(kFirstWait, engine::Guard(this, [this] { ResetGame(); }));
}

// After a miss on the second gauge turn is still 1, so the countdown leads to that gauge again
// with the poses already earned.
void TC5_AT3_HK::ResetGame() {
    SetShown(turns, false);
    panelsteps::StartCountdown(kCountdownWait, engine::Guard(this, [this] { GameoStart(); }));
}

void TC5_AT3_HK::GameoStart() {
    if (TaskOver()) return;
    if (TC5_AT3_TrunInfo_HK* gauge = nodesteps::At(turns, turn))
        gauge->Init(engine::Guard(this, [this](bool pass, int index) { ClickEndBtn(pass, index); }),
                    turn);
}

void TC5_AT3_HK::HaltGauges() {
    for (auto& h : turns)
        if (TC5_AT3_TrunInfo_HK* gauge = h.Get()) gauge->Halt();
}

void TC5_AT3_HK::ClickEndBtn(bool isSuc, int index) {
    (void)index;
    // The task ended meanwhile: a late stop counts for nothing.
    if (TaskOver()) {
        HaltGauges();
        return;
    }
    if (!isSuc) {
        GameFail();
        return;
    }
    // Poses follow the gauge just passed: turn 0 swaps zhanren2 for dengren1, turn 1 swaps
    // zhanren1 for dengren2, and the last gauge changes none.
    if (turn == 0) {
        SetShown(zhanren2, false);
        SetShown(dengren1, true);
    } else if (turn == 1) {
        SetShown(zhanren1, false);
        SetShown(dengren2, true);
    }
    // With three gauges, turn 2 is the last, so the win is taken before the increment could point
    // past it.
    if (turn >= kGauges - 1) {
        GameSuc();
        return;
    }
    SetShown(nodesteps::At(turns, turn), false);
    turn += 1;
    GameoStart();
}

void TC5_AT3_HK::GameSuc() {
    panelsteps::ShowWin(kSlot, engine::Guard(this, [this] {
                            hkpanel::CloseThenOpen(*this, kBottlesGameID,
                                                   engine::Guard(this, [this] {
                                                       // The bottles panel is put on hold before the task
                                                       // completes, so its closing is already tied to the
                                                       // souvenir when completion runs.
                                                       if (TC4_AT3_HK* bottles = tc.Get())
                                                           bottles->GamceTaskSuc();
                                                       if (AT_TaskBase* t = PanelTask())
                                                           t->CompleteTask({0, 0, 0});
                                                   }));
                        }));
}

void TC5_AT3_HK::GameFail() {
    ShowPanelLoseFlow(kFailText, kAgainText, kSlot, engine::Guard(this, [this] { ResetGame(); }),
                      engine::Guard(this, [this] {
                          // The forward button is disabled before the bottles are opened again, so
                          // the lost game cannot be entered from there while the flag is off.
                          if (TC4_AT3_HK* bottles = tc.Get()) bottles->isCanOpenNextTC = false;
                          hkpanel::CloseThenOpen(*this, kBottlesGameID, engine::Guard(this, [this] {
                              if (AT_TaskBase* t = PanelTask()) t->TaskManualFail();
                          }));
                      }));
}

QV_COMPONENT(TC5_AT3_HK);
