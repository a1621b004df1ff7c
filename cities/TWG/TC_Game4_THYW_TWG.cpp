/*
 * Keeps each hand as a step count, which decides the win, and a target angle, which is what the
 * player sees; taps and scrambles change both together. A tap goes through Turn, which updates the
 * pair at once and leaves the check to the end of the animation. A solved clock closes and hands
 * RandStartPos to the task as a callback, so the next setting is built on top of the solved one.
 */
#include "cities/TWG/TC_Game4_THYW_TWG.h"

#include <cmath>
#include <string>

#include "cities/TWG/AT_IssueTask_THYW_TWG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "level/NodeSteps.h"

using engine::Log;
using engine::Vec3;

using nodesteps::NodeOf;

void TC_Game4_THYW_TWG::Describe(engine::Fields<TC_Game4_THYW_TWG>& f) {
    using T = TC_Game4_THYW_TWG;
    f.Base<BaseGamePanel>();
    f.Field("sz_Btn", &T::sz_Btn);
    f.Field("fz_Btn", &T::fz_Btn);
    f.Field("aT_IssueTask_THYW_TWG", &T::aT_IssueTask_THYW_TWG);
}

void TC_Game4_THYW_TWG::OnCreate() {
    BaseGamePanel::OnCreate();
    if (engine::Button* b = sz_Btn.Get())
        b->Clicked().Add(engine::Guard(this, [this] { ClickSZ(); }));
    if (engine::Button* b = fz_Btn.Get())
        b->Clicked().Add(engine::Guard(this, [this] { ClickFZ(); }));
    // The scene's own angles are the starting point that RandStartPos adds to, so they must be
    // read before it runs.
    if (engine::Node* n = NodeOf(sz_Btn.Get())) szMoveEndPos = n->LocalEulerAngles();
    if (engine::Node* n = NodeOf(fz_Btn.Get())) fzMoveEndPos = n->LocalEulerAngles();
    AddAngle = {0, 0, -30};
    RandStartPos();
}

void TC_Game4_THYW_TWG::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    open_ = true;
}

void TC_Game4_THYW_TWG::CloseWindow() {
    // The task closes the clock on its time-out and on its closing, which
    // may both come: a closed clock stays closed.
    if (!open_) return;
    open_ = false;
    BaseGamePanel::CloseWindow();
}

void TC_Game4_THYW_TWG::RandStartPos() {
    solved_ = false;
    int a = engine::Random::Int(0, 12);
    const int b = engine::Random::Int(0, 12);
    if (a == 8) a = 9;
    szCount += a;
    fzCount += b;
    Log::Info("time" + std::to_string(szCount) + "fe" + std::to_string(fzCount));
    szMoveEndPos = szMoveEndPos + AddAngle * static_cast<float>(a);
    fzMoveEndPos = fzMoveEndPos + AddAngle * static_cast<float>(b);
    // fmod keeps the sign and drops whole turns: five steps on from -240 give -390, stored as -30.
    szMoveEndPos.z = std::fmod(szMoveEndPos.z, 360.0f);
    fzMoveEndPos.z = std::fmod(fzMoveEndPos.z, 360.0f);
    for (auto [hand, target] :
         {std::pair{sz_Btn.Get(), szMoveEndPos}, std::pair{fz_Btn.Get(), fzMoveEndPos}})
        if (engine::Node* n = NodeOf(hand)) {
            engine::tween::KillTweens(n);
            n->SetLocalEulerAngles(target);
        }
}

void TC_Game4_THYW_TWG::Turn(engine::Button* hand, int& steps, Vec3& target) {
    ++steps;
    target = target + AddAngle;
    if (std::fmod(target.z, 360.0f) == 0) target = {0, 0, 0};
    engine::Node* n = NodeOf(hand);
    // Without a node no tween would finish, so the check runs now.
    if (!n) {
        IsGameOver();
        return;
    }
    // A quick second tap replaces the running turn; target has already grown by both steps, so the
    // hand still ends at the right angle.
    engine::tween::KillTweens(n);
    engine::tween::LocalRotateTo(n, target, kTurnSeconds).OnComplete(engine::Guard(this, [this] {
        IsGameOver();
    }));
}

void TC_Game4_THYW_TWG::ClickSZ() {
    Turn(sz_Btn.Get(), szCount, szMoveEndPos);
}

void TC_Game4_THYW_TWG::ClickFZ() {
    Turn(fz_Btn.Get(), fzCount, fzMoveEndPos);
}

void TC_Game4_THYW_TWG::IsGameOver() {
    Log::Info(std::to_string(szCount) + "shi....fen" + std::to_string(fzCount));
    // Counts keep growing past 12, hence the remainders: 20 hour steps with 24 minute steps also
    // read as eight o'clock.
    if (solved_ || szCount % 12 != 8 || fzCount % 12 != 0) return;
    solved_ = true;
    CloseWindow();
    if (AT_IssueTask_THYW_TWG* task = aT_IssueTask_THYW_TWG.Get())
        task->SprayWater(engine::Guard(this, [this] { RandStartPos(); }));
    else
        Log::Error("TC_Game4_THYW_TWG: 没有设置喷水任务");
}

QV_COMPONENT(TC_Game4_THYW_TWG);
