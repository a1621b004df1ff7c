/*
 * Plays a claw game: holding a button moves the carriage, and the OK button runs the whole grab as
 * one timed sequence. The pointer handlers record what is held and which way to go, and OnUpdate
 * turns that into fixed steps. Z_ClickOK settles the outcome before the animation plays, and
 * callbacks on seq report it through GameSuc or GameFail. isCanMove is the shared lock: the grab
 * and the skip clear it, ResetGame sets it for a new attempt.
 */
#include "cities/HHL/Game4_AT4_HHL.h"

#include <algorithm>
#include <cmath>

#include "cities/HHL/AT_4_HHL.h"
#include "cities/HHL/Game4_OnBtnClick_HHL.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void Game4_AT4_HHL::Describe(engine::Fields<Game4_AT4_HHL>& f) {
    using T = Game4_AT4_HHL;
    f.Base<BaseGamePanel>();
    f.Field("task", &T::task);
    f.Field("skip", &T::skip);
    f.Field("btn_OK", &T::btn_OK);
    f.Field("rect_ZhuaShou", &T::rect_ZhuaShou);
    f.Field("rect_shengzi", &T::rect_shengzi);
    f.Field("leftZhua", &T::leftZhua);
    f.Field("rightZhua", &T::rightZhua);
    f.Field("rect_xiong", &T::rect_xiong);
    f.Field("winLimtLeft", &T::winLimtLeft);
    f.Field("winLimtRight", &T::winLimtRight);
    f.Field("zhuashouXMin", &T::zhuashouXMin);
    f.Field("zhuashouXMax", &T::zhuashouXMax);
    f.Field("moveSpeed", &T::moveSpeed);
    f.Field("btns", &T::btns);
    f.Method("Z_ClickOK", &T::Z_ClickOK);
    f.Method("Z_BtnClick_Skip", &T::Z_BtnClick_Skip);
}

using nodesteps::SetShown;
namespace tw = engine::tween;

namespace {

void Place(engine::UiRect* r, float x, float y) {
    if (r) r->SetAnchoredPosition({x, y});
}

void Turn(engine::Node* n, float z) {
    if (n) n->SetLocalEulerAngles({0, 0, z});
}

}  // namespace

Game4_AT4_HHL::Game4_AT4_HHL() {
    defaultSlot = kSlot;
}

AT_TaskBase* Game4_AT4_HHL::PanelTask() const {
    return task.Get();
}

void Game4_AT4_HHL::InitPanel() {
    BaseGamePanel::InitPanel();
    auto down = engine::Guard(this, [this](bool left) { OnPointDown(left); });
    auto up = engine::Guard(this, [this](bool left) { OnPointUp(left); });
    for (int i = 0; i < static_cast<int>(btns.size()) && i < 2; ++i)
        if (Game4_OnBtnClick_HHL* b = btns[i].Get()) b->Init(i == 0, down, up);
    ResetGame();
}

// Kills the sequence first, since its tweens would go on moving what is placed here. It serves
// both the opening and the retry, so it also brings back the buttons that Z_ClickOK hid.
void Game4_AT4_HHL::ResetGame() {
    seq.Kill();
    Place(rect_ZhuaShou.Get(), -171, 202);
    Place(rect_shengzi.Get(), 0, 53);
    Turn(leftZhua.Get(), 0);
    Turn(rightZhua.Get(), 0);
    Place(rect_xiong.Get(), 180, -125);
    value = -171;
    SetShown(skip, true);
    SetShown(btn_OK, true);
    isCanMove = true;
}

// The sign of moveSpeed is the direction, its size the distance per step: 3 becomes -3 on a left
// press and 3 again on a right one. With both held, the later press decides.
void Game4_AT4_HHL::OnPointDown(bool isLeft) {
    if (isLeft) {
        isLeftDown = true;
        if (moveSpeed > 0) moveSpeed = -moveSpeed;
    } else {
        isRightDown = true;
        if (moveSpeed < 0) moveSpeed = -moveSpeed;
    }
}

void Game4_AT4_HHL::OnPointUp(bool isLeft) {
    (isLeft ? isLeftDown : isRightDown) = false;
}

float Game4_AT4_HHL::CarriageX() const {
    const engine::UiRect* r = rect_ZhuaShou.Get();
    return r ? r->AnchoredPosition().x : value;
}

void Game4_AT4_HHL::OnUpdate() {
    if (!isCanMove || !(isLeftDown || isRightDown)) {
        pending_ = 0;
        return;
    }
    pending_ += engine::Time::DeltaTime();
    // The number of steps follows elapsed time, not the frame rate: a frame worth 2.5 steps runs
    // two and carries half a step over. The 1e-6 keeps rounding from delaying a step that is due.
    while (pending_ + 1e-6 >= kStepSeconds) {
        pending_ -= kStepSeconds;
        Step();
    }
}

void Game4_AT4_HHL::Step() {
    if (!isCanMove || !(isLeftDown || isRightDown)) return;
    engine::UiRect* r = rect_ZhuaShou.Get();
    // std::clamp needs zhuashouXMin not to exceed zhuashouXMax. CarriageX falls back on value when
    // there is no carriage rect.
    value = std::clamp(CarriageX() + moveSpeed, zhuashouXMin, zhuashouXMax);
    if (r) r->SetAnchoredPosition({value, r->AnchoredPosition().y});
}

void Game4_AT4_HHL::Z_ClickOK() {
    if (!isCanMove || TaskOver()) return;
    SetShown(skip, false);
    // Draws 0 or 1; the result counts only if the carriage stands within the limits tested below.
    isWin = engine::Random::Int(0, 2) == 1;
    seq.Kill();
    SetShown(btn_OK, false);
    isCanMove = false;
    engine::UiRect* rope = rect_shengzi.Get();
    engine::UiRect* carriage = rect_ZhuaShou.Get();
    engine::UiRect* bear = rect_xiong.Get();
    engine::Node* left = leftZhua.Get();
    engine::Node* right = rightZhua.Get();
    // Turns both fingers in mirror image, starting at the given second of the sequence. It
    // captures by reference, so seq must be assigned before the first call.
    auto fingers = [&](float z, float seconds, float at) {
        if (left) seq.Insert(at, tw::LocalRotateTo(left, {0, 0, -z}, seconds));
        if (right) seq.Insert(at, tw::LocalRotateTo(right, {0, 0, z}, seconds));
    };
    seq = tw::NewSequence().SetTarget(this);
    fingers(15, 0.2f, 0);
    if (rope) seq.Insert(0.3f, tw::SizeDeltaTo(rope, {10, 300}, 1));
    fingers(0, 0.2f, 1.3f);
    const float x = CarriageX();
    auto done = [this](auto fn) { return engine::Guard(this, fn); };
    if (x >= winLimtLeft && x <= winLimtRight) {
        // Bear and rope both travel 120 in the same second (-125 to -5, 300 to 180), so the bear
        // rises together with the claw.
        if (bear) seq.Insert(1.6f, tw::AnchoredYTo(bear, -5, 1));
        if (rope) seq.Insert(1.6f, tw::SizeDeltaTo(rope, {10, 180}, 1));
        if (isWin) {
            if (carriage) seq.Insert(3, tw::AnchoredXTo(carriage, -170, 1));
            if (bear) seq.Insert(3, tw::AnchoredXTo(bear, -170, 1));
            seq.InsertCallback(4.3f, done([this] { GameSuc(); }));
        } else {
            // The drop: the fingers open while the bear falls back to y -125, and the failure is
            // reported as it lands.
            fingers(15, 0.2f, 3);
            if (bear) seq.Insert(3, tw::AnchoredYTo(bear, -125, 0.5f));
            seq.InsertCallback(3.5f, done([this] { GameFail(kDroppedText); }));
        }
        return;
    }
    isWin = false;
    if (rope) seq.Insert(1.6f, tw::SizeDeltaTo(rope, {10, 180}, 1));
    // Reported 0.2 s after the rope starts up, while it still has 0.8 s to go.
    seq.InsertCallback(1.8f, done([this] { GameFail(kMissedText); }));
}

void Game4_AT4_HHL::GameSuc() {
    // The task ended during the grab (its slot's time): nothing is reported.
    if (TaskOver()) return;
    SetShown(skip, false);
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            if (AT_TaskBase* t = PanelTask()) t->CompleteTask({0, 0, 0});
                        }));
}

void Game4_AT4_HHL::GameFail(int info) {
    if (TaskOver()) return;
    SetShown(skip, false);
    ShowPanelLoseFlow(info, kAgainText, TaskSlot(), engine::Guard(this, [this] { ResetGame(); }),
                      engine::Guard(this, [this] {
                          CloseWindow();
                          if (AT_TaskBase* t = PanelTask()) t->TaskManualFail();
                      }));
}

void Game4_AT4_HHL::SkipGame() {
    isCanMove = false;
    // Ends any grab under way, so its callback can't report a second result after the skip.
    seq.Kill();
    GameSuc();
    Place(rect_ZhuaShou.Get(), -171, 202);
    Place(rect_shengzi.Get(), 0, 53);
    Turn(leftZhua.Get(), 0);
    Turn(rightZhua.Get(), 0);
    // Where a won grab leaves the bear: carried to x -170 at the lifted height, y -5.
    Place(rect_xiong.Get(), -170, -5);
}

QV_COMPONENT(Game4_AT4_HHL);
