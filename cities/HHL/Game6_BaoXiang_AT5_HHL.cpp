/*
 * Runs a four-digit lock. InitPanel zeroes the wheels, hooks their clicks and splits the task's
 * two numbers into rightNums; a click then goes to OnCLickNum, which turns the digit, redraws it
 * and judges the result. A win sets won_, which stops further turns, and the task is completed in
 * the callback handed to ShowWin, after the panel is closed.
 */
#include "cities/HHL/Game6_BaoXiang_AT5_HHL.h"

#include <string>

#include "cities/HHL/AT_5_HHL.h"
#include "cities/HHL/Game6_BaoXiang_Mima_HHL.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void Game6_BaoXiang_AT5_HHL::Describe(engine::Fields<Game6_BaoXiang_AT5_HHL>& f) {
    using T = Game6_BaoXiang_AT5_HHL;
    f.Base<BaseGamePanel>();
    f.Field("task", &T::task);
    f.Field("sp_Nums", &T::sp_Nums);
    f.Field("Nums", &T::Nums);
    f.Field("skip", &T::skip);
    f.Method("Z_BtnClick_Skip", &T::Z_BtnClick_Skip);
}

Game6_BaoXiang_AT5_HHL::Game6_BaoXiang_AT5_HHL() {
    defaultSlot = 5;
}

AT_TaskBase* Game6_BaoXiang_AT5_HHL::PanelTask() const {
    return task.Get();
}

void Game6_BaoXiang_AT5_HHL::ShowWheel(int i) {
    if (i < 0 || i >= static_cast<int>(nowNums.size())) {
        engine::Log::Error("Game6_BaoXiang_AT5_HHL: 密码轮序号无效 " + std::to_string(i));
        return;
    }
    Game6_BaoXiang_Mima_HHL* wheel = nodesteps::At(Nums, i);
    const int d = nowNums[static_cast<size_t>(i)];
    // A digit without a sprite leaves the old picture, while nowNums still holds the new digit.
    if (wheel && d >= 0 && d < static_cast<int>(sp_Nums.size()))
        wheel->SetImage(sp_Nums[static_cast<size_t>(d)]);
}

void Game6_BaoXiang_AT5_HHL::InitPanel() {
    nowNums = {};
    for (int i = 0; i < 4; ++i) {
        ShowWheel(i);
        if (Game6_BaoXiang_Mima_HHL* wheel = nodesteps::At(Nums, i))
            wheel->InitOnCLick(i, engine::Guard(this, [this](int at) { OnCLickNum(at); }));
    }
    const AT_5_HHL* t = task.Get();
    const int l = t ? t->rightNumL : 0, r = t ? t->rightNumR : 0;
    // 17 and 5 give {1, 7, 0, 5}. Both numbers must lie within 0..99, as a wheel can't show a tens
    // part above 9.
    rightNums = {l / 10, l % 10, r / 10, r % 10};
    ShowSkip();
}

void Game6_BaoXiang_AT5_HHL::OnCLickNum(int i) {
    if (won_ || i < 0 || i >= 4) return;
    int& d = nowNums[static_cast<size_t>(i)];
    // 9 wraps to 0: a wheel turns one way only.
    d = (d + 1) % 10;
    ShowWheel(i);
    JudgeIsSuc();
}

bool Game6_BaoXiang_AT5_HHL::IsSuc() const {
    return nowNums == rightNums;
}

bool Game6_BaoXiang_AT5_HHL::IsSuc2() const {
    // With {1, 7, 0, 5} as the answer, {0, 5, 1, 7} passes too: the pairs trade places, the digits
    // within a pair don't.
    return nowNums == std::array<int, 4>{rightNums[2], rightNums[3], rightNums[0], rightNums[1]};
}

void Game6_BaoXiang_AT5_HHL::JudgeIsSuc() {
    if (!won_ && (IsSuc() || IsSuc2())) GameSuc();
}

void Game6_BaoXiang_AT5_HHL::GameSuc() {
    // Set before the win is shown, so that a tap during it can't win a second time.
    won_ = true;
    HideSkip();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            if (AT_TaskBase* t = PanelTask()) t->CompleteTask({0, 0, 0});
                        }));
}

void Game6_BaoXiang_AT5_HHL::SkipGame() {
    HideSkip();
    // The answer is put on the wheels and judged like a tapped one, so a skip ends through the
    // same GameSuc.
    nowNums = rightNums;
    for (int i = 0; i < 4; ++i) ShowWheel(i);
    JudgeIsSuc();
}

QV_COMPONENT(Game6_BaoXiang_AT5_HHL);
