/*
 * Runs the lock: wheel taps arrive in ClickItem and step a digit in result, and the confirm button
 * compares result with rightAnswer. The wheels keep no digit of their own; they show the sprite
 * picked from result. isGameOver freezes the taps once an answer is confirmed, the game is skipped
 * or the time runs out, and InitPanel and GameAgain lift it again.
 */
#include "cities/TW/Game3_EZJZW_Control_TW.h"

#include <algorithm>

#include "cities/TW/AT_Task5_EZJZW_TW.h"
#include "cities/TW/Game3_EZJZW_Item_TW.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void Game3_EZJZW_Control_TW::Describe(engine::Fields<Game3_EZJZW_Control_TW>& f) {
    using T = Game3_EZJZW_Control_TW;
    f.Base<BaseGamePanel>();
    f.Field("item", &T::item);
    f.Field("sp_Num", &T::sp_Num);
    f.Field("rightAnswer", &T::rightAnswer);
    f.Field("skipButton", &T::skipButton);
    f.Field("task", &T::task);
    f.Method("Z_BtnClick_Sure", &T::Z_BtnClick_Sure);
    f.Method("Z_BtnClick_Skip", &T::Z_BtnClick_Skip);
}

Game3_EZJZW_Control_TW::Game3_EZJZW_Control_TW() {
    defaultSlot = AT_Task5_EZJZW_TW::kSlot;
}

AT_TaskBase* Game3_EZJZW_Control_TW::PanelTask() const {
    return task.Get();
}

void Game3_EZJZW_Control_TW::AttachTask(AT_TaskBase& t) {
    // The cast gives null for a task of another type; the win and give-up paths then skip the task
    // and just close the window.
    task = dynamic_cast<AT_Task5_EZJZW_TW*>(&t);
}

engine::SpritePtr Game3_EZJZW_Control_TW::Digit(int d) const {
    // A digit without a sprite in sp_Num gives an empty sprite instead of a read past the vector.
    if (d < 0 || d >= static_cast<int>(sp_Num.size())) return {};
    return sp_Num[static_cast<size_t>(d)];
}

void Game3_EZJZW_Control_TW::InitPanel() {
    BaseGamePanel::InitPanel();
    isInit = true;
    if (rightAnswer.size() > static_cast<size_t>(kWheels)) {
        engine::Log::Error("Game3_EZJZW_Control_TW: 密码最多三位");
        // A longer answer keeps its first three digits, so {1, 2, 3, 4} becomes {1, 2, 3}.
        rightAnswer.resize(kWheels);
    }
    for (int i = 0; i < static_cast<int>(item.size()); ++i)
        if (Game3_EZJZW_Item_TW* w = item[static_cast<size_t>(i)].Get())
            w->InitItem(*this, i, Digit(0));
    result.fill(0);
    isGameOver = false;
}

void Game3_EZJZW_Control_TW::ShowWheels() {
    for (int i = 0; i < static_cast<int>(item.size()) && i < kWheels; ++i)
        if (Game3_EZJZW_Item_TW* w = item[static_cast<size_t>(i)].Get())
            w->SetImage(Digit(result[static_cast<size_t>(i)]));
}

void Game3_EZJZW_Control_TW::ClickItem(int indexID) {
    if (isGameOver || indexID < 0 || indexID >= kWheels) return;
    int& d = result[static_cast<size_t>(indexID)];
    // Steps up and wraps: 8 becomes 9, and 9 becomes 0.
    d = (d + 1) % 10;
    if (indexID < static_cast<int>(item.size()))
        if (Game3_EZJZW_Item_TW* w = item[static_cast<size_t>(indexID)].Get())
            w->SetImage(Digit(d));
}

// Compares place by place up to the shorter length: with rightAnswer {4, 7} the third wheel may
// show any digit.
bool Game3_EZJZW_Control_TW::IsWin() const {
    for (size_t i = 0; i < rightAnswer.size() && i < result.size(); ++i)
        if (result[i] != rightAnswer[i]) return false;
    return true;
}

void Game3_EZJZW_Control_TW::Z_BtnClick_Sure() {
    if (isGameOver) return;
    // Set before the check, so a second press cannot open another result window and the wheels
    // stay as they were judged.
    isGameOver = true;
    HideSkip();
    if (TaskOver()) return;
    if (IsWin()) {
        Win();
        return;
    }
    ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { CloseGame(); }));
}

void Game3_EZJZW_Control_TW::Win() {
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            // TaskOver is asked again when this callback runs, because the task
                            // may have ended since the win was put up.
                            if (AT_Task5_EZJZW_TW* t = task.Get(); t && !TaskOver())
                                t->CompleteTask({0, 0, 0});
                        }));
}

// The retry keeps rightAnswer and puts each digit and wheel back to 0. Once the task is over it
// does nothing, so the lock stays frozen.
void Game3_EZJZW_Control_TW::GameAgain() {
    if (TaskOver()) return;
    ShowSkip();
    result.fill(0);
    for (int i = 0; i < static_cast<int>(item.size()); ++i)
        if (Game3_EZJZW_Item_TW* w = item[static_cast<size_t>(i)].Get())
            w->InitItem(*this, i, Digit(0));
    isGameOver = false;
}

void Game3_EZJZW_Control_TW::CloseGame() {
    if (AT_Task5_EZJZW_TW* t = task.Get()) t->TaskManualFail();
    CloseWindow();
}

void Game3_EZJZW_Control_TW::SkipGame() {
    isGameOver = true;
    HideSkip();
    // The answer goes into result first, because ShowWheels draws from there; the player sees the
    // solved lock before the win. Win is called directly, without IsWin.
    for (size_t i = 0; i < rightAnswer.size() && i < result.size(); ++i) result[i] = rightAnswer[i];
    ShowWheels();
    Win();
}

void Game3_EZJZW_Control_TW::OnTaskTimeOut() {
    isGameOver = true;
    HideSkip();
    if (IsOpen()) CloseWindow();
}

QV_COMPONENT(Game3_EZJZW_Control_TW);
