/*
 * Runs a strike-counting round. Z_CLickQiao counts a strike, restarts the clock and plays a swing,
 * during which isClicking refuses taps. OnUpdate advances the clock while a round is on and, once
 * checkTime passes without a new strike, ends the round and has clickCount compared with
 * clickRightCount. A match goes to GameSuc, anything else to the lose flow, which is given
 * ResetGame as one of its two callbacks.
 */
#include "cities/HHL/Game7_AT6_HHL.h"

#include "cities/HHL/AT_6_HHL.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void Game7_AT6_HHL::Describe(engine::Fields<Game7_AT6_HHL>& f) {
    using T = Game7_AT6_HHL;
    f.Base<BaseGamePanel>();
    f.Field("rect_Zhong", &T::rect_Zhong);
    f.Field("rect_Chui", &T::rect_Chui);
    f.Field("task", &T::task);
    f.Field("skip", &T::skip);
    f.Field("checkTime", &T::checkTime);
    f.Method("Z_CLickQiao", &T::Z_CLickQiao);
    f.Method("Z_BtnClick_Skip", &T::Z_BtnClick_Skip);
}

using nodesteps::SetShown;
namespace tw = engine::tween;

Game7_AT6_HHL::Game7_AT6_HHL() {
    defaultSlot = kSlot;
}

AT_TaskBase* Game7_AT6_HHL::PanelTask() const {
    return task.Get();
}

void Game7_AT6_HHL::InitPanel() {
    ResetGame();
}

void Game7_AT6_HHL::ResetGame() {
    // Killed before the nodes are set upright, or a swing still running would turn them away
    // again.
    seq.Kill();
    if (engine::Node* n = rect_Zhong.Get()) n->SetLocalEulerAngles({0, 0, 0});
    if (engine::Node* n = rect_Chui.Get()) n->SetLocalEulerAngles({0, 0, 0});
    isGameStart = false;
    isClicking = false;
    SetShown(skip, true);
    SetShown(obj_Close, true);
    clickCount = 0;
    const AT_6_HHL* t = task.Get();
    // Without a task the count held so far stays, 5 at first.
    clickRightCount = t ? t->rightCount : clickRightCount;
}

void Game7_AT6_HHL::Z_CLickQiao() {
    if (isClicking || TaskOver()) return;
    isGameStart = true;
    SetShown(skip, false);
    SetShown(obj_Close, false);
    isClicking = true;
    clickCount += 1;
    // Each strike restarts the wait: with checkTime 5, strikes at 0 s and 3 s are judged at 8 s,
    // not at 5 s.
    time = 0;
    seq.Kill();
    engine::Node* hammer = rect_Chui.Get();
    engine::Node* bell = rect_Zhong.Get();
    seq = tw::NewSequence().SetTarget(this);
    // Times are absolute within the sequence, so the turns of hammer and bell can overlap. A
    // missing node drops only its own turns.
    auto turn = [&](engine::Node* n, float at, float z, float seconds) {
        if (n) seq.Insert(at, tw::LocalRotateTo(n, {0, 0, z}, seconds));
    };
    turn(hammer, 0, 15, 0.45f);
    turn(hammer, 0.45f, -6, 0.35f);
    seq.InsertCallback(0.7f, [] {
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->PlayLevelAudio(kStrikeSound);
    });
    turn(hammer, 0.8f, 5, 1);
    // The bell starts at 0.8 s, when the hammer's stroke to -6 ends (0.45 + 0.35), and swings
    // through -10, 6 and -2 back to 0, a little less each time.
    turn(bell, 0.8f, -10, 0.4f);
    turn(bell, 1.2f, 6, 0.4f);
    turn(bell, 1.6f, -2, 0.4f);
    turn(hammer, 1.8f, 0, 0.8f);
    turn(bell, 2.0f, 0, 0.4f);
    // The last turn to end is the hammer's, at 2.6 s (1.8 + 0.8). With checkTime 5 that leaves
    // about 2.4 s in which the next strike can still join the round.
    seq.OnComplete(engine::Guard(this, [this] {
        // A round being judged keeps refusing strikes.
        if (isGameStart) isClicking = false;
    }));
}

void Game7_AT6_HHL::OnUpdate() {
    if (!isGameStart) return;
    time += engine::Time::DeltaTime();
    if (time < checkTime) return;
    isGameStart = false;
    seq.Kill();
    // Strikes stay refused while the result is shown. With isGameStart false the swing's
    // completion no longer clears this flag; ResetGame does.
    isClicking = true;
    time = 0;
    JudgeCheckTime();
}

void Game7_AT6_HHL::JudgeCheckTime() {
    if (TaskOver()) return;
    if (clickCount == clickRightCount) {
        GameSuc();
        return;
    }
    ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                      engine::Guard(this, [this] { ResetGame(); }), engine::Guard(this, [this] {
                          CloseWindow();
                          if (AT_TaskBase* t = PanelTask()) t->TaskManualFail();
                      }));
}

void Game7_AT6_HHL::GameSuc() {
    SetShown(skip, false);
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            if (AT_TaskBase* t = PanelTask()) t->CompleteTask({0, 0, 0});
                        }));
}

void Game7_AT6_HHL::SkipGame() {
    // No round is running on a skip, so the flag is set here to keep a tap from starting one while
    // the win is shown.
    isClicking = true;
    GameSuc();
}

QV_COMPONENT(Game7_AT6_HHL);
