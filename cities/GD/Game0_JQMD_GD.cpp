/*
 * Runs the lock from the digits in nowArray: a press advances one of them, redraws it and compares
 * the whole array with rightArray. A match and a successful skip ad both switch the wheels off and
 * end in Win, which completes the task and closes the panel from the pop-up's callback. The
 * time-out takes the failure pop-up instead.
 */
#include "cities/GD/Game0_JQMD_GD.h"

#include "cities/GD/AT_Task00_JQMD_GD.h"
#include "cities/GD/Game0_Answer_JQMD_GD.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSkip.h"
#include "level/minigames/PanelSteps.h"

void Game0_JQMD_GD::Describe(engine::Fields<Game0_JQMD_GD>& f) {
    using T = Game0_JQMD_GD;
    f.Base<BaseGamePanel>();
    f.Field("answer", &T::answer);
    f.Field("sprites", &T::sprites);
    f.Field("task", &T::task);
    f.Field("obj_Skip", &T::obj_Skip);
    f.Method("Z_BtnClick_Skip", &T::Z_BtnClick_Skip);
}

AT_TaskBase* Game0_JQMD_GD::PanelTask() const {
    return task.Get();
}

void Game0_JQMD_GD::OpenGameWindow(std::function<void()> closeAction) {
    isGameOpen = true;
    BaseGamePanel::OpenGameWindow(std::move(closeAction));
}

void Game0_JQMD_GD::CloseWindow() {
    BaseGamePanel::CloseWindow();
    isGameOpen = false;
}

void Game0_JQMD_GD::ShowDigit(int wheel, int digit) {
    Game0_Answer_JQMD_GD* w = nodesteps::At(answer, wheel);
    // A missing wheel or a digit without a sprite leaves the picture as it was.
    if (w && digit >= 0 && digit < static_cast<int>(sprites.size())) w->ChangeValue(sprites[digit]);
}

void Game0_JQMD_GD::InitPanel() {
    for (int i = 0; i < static_cast<int>(answer.size()); ++i) {
        Game0_Answer_JQMD_GD* w = answer[i].Get();
        // A missing wheel is skipped but keeps its index, so the later wheels still match their
        // places in nowArray.
        if (!w) continue;
        ShowDigit(i, nowArray[i]);
        w->Init(engine::Guard(this, [this](int id) { ClickNum(id); }), i);
    }
}

void Game0_JQMD_GD::SetWheels(bool on) {
    for (const auto& w : answer)
        if (Game0_Answer_JQMD_GD* wheel = w.Get()) wheel->SetClickState(on);
}

void Game0_JQMD_GD::ClickNum(int id) {
    if (id < 0 || id >= static_cast<int>(nowArray.size()) || TaskOver()) return;
    nowArray[id] = (nowArray[id] + 1) % 10;
    ShowDigit(id, nowArray[id]);
    if (!JudgeIsSuc()) return;
    // The open lock takes no more turns: one more would close it again.
    SetWheels(false);
    HideSkip();
    Win();
}

bool Game0_JQMD_GD::JudgeIsSuc() const {
    // All six digits must match in order. Wheels turn only upwards, so from the starting zeros the
    // shortest solution takes 1 + 7 + 5 + 8 + 7 + 1 = 29 presses.
    return nowArray == rightArray;
}

void Game0_JQMD_GD::Win() {
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            // The task is looked up when the callback runs, and the panel closes
                            // even if the task is gone by then.
                            if (AT_Task00_JQMD_GD* t = task.Get()) {
                                t->CompleteTask({0, 0, 0});
                                t->CloseTcElement();
                            }
                            HideSkip();
                            CloseWindow();
                        }));
}

void Game0_JQMD_GD::TaskTimeOutFail() {
    ShowPanelFail(kTimeOutText, TaskSlot(), engine::Guard(this, [this] {
                      SetWheels(false);
                      HideSkip();
                      // The countdown can end while the panel is shut; the flag then keeps
                      // CloseWindow from running.
                      if (isGameOpen) CloseWindow();
                  }));
}

void Game0_JQMD_GD::Z_BtnClick_Skip() {
    const bool started = TapSkipButton(
        *this, skipRules, SkipAdvID(), SkipButton(), [this] { return CanSkip(); },
        [this] { AdvCallBack(true); }, [this] { AdvCallBack(false); });
    if (started) HideSkip();
}

void Game0_JQMD_GD::AdvCallBack(bool isSuc) {
    if (!isSuc) {
        ShowSkip();
        return;
    }
    // The task can end while the ad plays, and a win after that must not complete it.
    if (TaskOver()) return;
    // The answer shows on the wheels; what they counted stays.
    for (int i = 0; i < static_cast<int>(rightArray.size()); ++i) ShowDigit(i, rightArray[i]);
    SetWheels(false);
    HideSkip();
    Win();
}

QV_COMPONENT(Game0_JQMD_GD);
