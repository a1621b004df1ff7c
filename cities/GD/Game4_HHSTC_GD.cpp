/*
 * Drives the road dodge. Opening the panel sets up the car after a short wait, while InitPanel
 * lays the two road pieces and starts the countdown; after that OnUpdate moves the road and the
 * pieces report their passes to Turn. Enough passes lead to Win, a crash leads to GameFail and
 * then a retry or GameOver, and a skip ends in AdvCallBack. Two flags steer this: isMove says
 * whether the road runs, isGameOver whether the run is decided.
 */
#include "cities/GD/Game4_HHSTC_GD.h"

#include <utility>

#include "cities/GD/AT_Task05_HSH_GD.h"
#include "cities/GD/GDSteps.h"
#include "cities/GD/Game4_HHSTC_Car_GD.h"
#include "cities/GD/Game4_HHSTC_Lu_Step_GD.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSkip.h"
#include "level/minigames/PanelSteps.h"

void Game4_HHSTC_GD::Describe(engine::Fields<Game4_HHSTC_GD>& f) {
    using T = Game4_HHSTC_GD;
    f.Base<BaseGamePanel>();
    f.Field("step", &T::step);
    f.Field("step1", &T::step1);
    f.Field("car", &T::car);
    f.Field("task", &T::task);
    f.Field("btn_Left", &T::btn_Left);
    f.Field("btn_Right", &T::btn_Right);
    f.Field("obj_Skip", &T::obj_Skip);
    f.Field("sucTurn", &T::sucTurn);
    f.Field("speed", &T::speed);
    f.Method("Z_BtnCLick_Skip", &T::Z_BtnCLick_Skip);
}

AT_TaskBase* Game4_HHSTC_GD::PanelTask() const {
    return task.Get();
}

void Game4_HHSTC_GD::OpenGameWindow(std::function<void()> closeAction) {
    HideSkip();
    BaseGamePanel::OpenGameWindow(std::move(closeAction));
    PXUtils::TimeTween(
        kPopSeconds, {},
        engine::Guard(this,
                      [this] {
                          // Done at each opening: the car goes back to the middle lane, while the
                          // pass count in turn is left as it was.
                          if (Game4_HHSTC_Car_GD* c = car.Get())
                              c->InitCar(engine::Guard(this, [this] { GameFail(); }));
                          // A run under way shows its skip again.
                          if (!isGameOver) ShowSkip();
                      }))
        .SetTarget(this);
}

// Each piece gets the other as its partner and the same pass callback. The first is laid at 0 and
// the second at kGap, so a retry begins with the same layout as the first run.
void Game4_HHSTC_GD::LayRoad() {
    Game4_HHSTC_Lu_Step_GD* a = step.Get();
    Game4_HHSTC_Lu_Step_GD* b = step1.Get();
    auto pass = engine::Guard(this, [this] { Turn(); });
    if (a) a->Init(b, pass, 0);
    if (b) b->Init(a, pass, Game4_HHSTC_Lu_Step_GD::kGap);
}

void Game4_HHSTC_GD::InitPanel() {
    LayRoad();
    StartRun();
}

void Game4_HHSTC_GD::StartRun() {
    panelsteps::StartCountdown(kCountdownWait, engine::Guard(this, [this] {
                                   // The task can end while the countdown runs; the road then
                                   // stays still and the buttons and the skip aren't turned on.
                                   if (TaskOver()) return;
                                   isGameOver = false;
                                   isMove = true;
                                   SetLaneButtons(true);
                                   ShowSkip();
                               }));
}

void Game4_HHSTC_GD::SetLaneButtons(bool on) {
    for (engine::Button* b : {btn_Left.Get(), btn_Right.Get()})
        if (b) b->SetInteractable(on);
}

void Game4_HHSTC_GD::OnUpdate() {
    // A closed panel holds its road: it resumes when the panel opens again.
    if (!isMove || !IsOpen()) return;
    // Here speed is the distance covered in kFrame seconds, so scaling by the real frame time
    // keeps the pace the same at any frame rate: a frame lasting 2 × kFrame moves the road by 2 ×
    // speed.
    const float dy = speed * engine::Time::DeltaTime() / kFrame;
    for (Game4_HHSTC_Lu_Step_GD* piece : {step.Get(), step1.Get()})
        if (piece) piece->GetNode()->Translate({0, dy, 0}, true);
    // A loop of its own, so both pieces have moved before Flash runs on either and neither acts
    // while its partner is still at the last frame's place.
    for (Game4_HHSTC_Lu_Step_GD* piece : {step.Get(), step1.Get()})
        if (piece) piece->Flash();
}

void Game4_HHSTC_GD::Turn() {
    if (isGameOver) return;
    // With sucTurn at 3, the first two passes only count and the third wins.
    if (++turn < sucTurn) return;
    isMove = false;
    // Set before Win, so a crash reported after the last pass is dropped by GameFail.
    isGameOver = true;
    HideSkip();
    Win();
}

void Game4_HHSTC_GD::Win() {
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            if (AT_Task05_HSH_GD* t = task.Get()) t->CompleteTask({0, 0, 0});
                        }));
}

void Game4_HHSTC_GD::GameFail() {
    if (isGameOver) return;
    HideSkip();
    // Decided at once, though the road runs on until the timer clears isMove: Turn and GameFail
    // ignore a pass or a second crash in that time.
    isGameOver = true;
    SetLaneButtons(false);
    PXUtils::TimeTween(kCrashStop, {},
                       engine::Guard(this,
                                     [this] {
                                         isMove = false;
                                         gdsteps::ShowAgain(
                                             kAgainText, TaskSlot(),
                                             engine::Guard(this, [this] { GameAgain(); }),
                                             engine::Guard(this, [this] { GameOver(); }));
                                     }))
        .SetTarget(this);
}

void Game4_HHSTC_GD::GameAgain() {
    if (TaskOver()) return;
    LayRoad();
    turn = 0;
    // isGameOver is still true from the crash and clears only when the countdown ends, so passes
    // and crashes reported before then don't count.
    StartRun();
}

void Game4_HHSTC_GD::GameOver() {
    HideSkip();
    ShowPanelFail(kLossText, TaskSlot(), engine::Guard(this, [this] {
                      if (AT_Task05_HSH_GD* t = task.Get()) t->TaskManualFail();
                      CloseWindow();
                  }));
}

void Game4_HHSTC_GD::Z_BtnCLick_Skip() {
    const bool started = TapSkipButton(
        *this, skipRules, SkipAdvID(), SkipButton(), [this] { return CanSkip(); },
        [this] { AdvCallBack(true); }, [this] { AdvCallBack(false); });
    // A tap that starts no skip leaves the run as it is. Once one has started, the road stands
    // still until AdvCallBack settles whether it moves again.
    if (!started) return;
    HideSkip();
    isMove = false;
}

void Game4_HHSTC_GD::AdvCallBack(bool isSuc) {
    // A failed skip sets the road going again only if the run is still undecided; a successful one
    // overrides this below.
    isMove = !isGameOver;
    if (!isSuc) {
        ShowSkip();
        return;
    }
    // Ends the run just as the last pass in Turn does, so no crash can follow the win. A task that
    // is already over gets no win pop-up.
    isGameOver = true;
    isMove = false;
    if (!TaskOver()) Win();
}

QV_COMPONENT(Game4_HHSTC_GD);
