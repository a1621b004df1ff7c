/*
 * Runs a puzzle of two rings of six balls with a meeting position, where the first five values of
 * each ring must match the target lists. A tapped ball reports its value to OnClickQiu, which
 * either swaps the two balls at the meeting position or turns that ring one step. When the
 * animation completes, the arrays are changed, the balls get new pictures and JudgeIsSuc looks for
 * the win. isRotating blocks taps and the skip from the tap until that check, and stays set once
 * the game has ended.
 */
#include "cities/HK/TC6_AT1_HK.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cities/HK/AT01_JXJ_HK.h"
#include "cities/HK/TC6_AT1_Qiu_HK.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void TC6_AT1_HK::Describe(engine::Fields<TC6_AT1_HK>& f) {
    using T = TC6_AT1_HK;
    f.Base<BaseGamePanel>();
    f.Field("txt_Target", &T::txt_Target);
    f.Field("sprites", &T::sprites);
    f.Field("leftQius", &T::leftQius);
    f.Field("rightQius", &T::rightQius);
    f.Field("midQius", &T::midQius);
    f.Field("trans_LeftCicle", &T::trans_LeftCicle);
    f.Field("trans_RightCicle", &T::trans_RightCicle);
    f.Field("trans_MidCicle", &T::trans_MidCicle);
    f.Field("skip", &T::skip);
    f.Field("task", &T::task);
    f.Method("Z_ClickLeft", &T::Z_ClickLeft);
    f.Method("Z_ClickRight", &T::Z_ClickRight);
}

using engine::Log;
namespace tw = engine::tween;

namespace {

constexpr int kMeeting = 5;  // where the rings meet

void ResetRotation(engine::Node* n) {
    if (n) n->SetLocalEulerAngles({0, 0, 0});
}

}  // namespace

TC6_AT1_HK::TC6_AT1_HK() {
    defaultSlot = 1;
}

AT_TaskBase* TC6_AT1_HK::PanelTask() const {
    return task.Get();
}

bool TC6_AT1_HK::CanSkip() const {
    return !isRotating && BaseGamePanel::CanSkip();
}

// leftArray holds the values by position and is the real state; the balls only show it. The
// opposite signs of Left and Right make the two rings turn in opposite directions.
TC6_AT1_HK::Ring TC6_AT1_HK::Left() {
    return {leftArray, leftQius, trans_LeftCicle.Get(), -1};
}

TC6_AT1_HK::Ring TC6_AT1_HK::Right() {
    return {rightArray, rightQius, trans_RightCicle.Get(), 1};
}

engine::SpritePtr TC6_AT1_HK::SpriteOf(int value) const {
    if (value < 0 || value >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<size_t>(value)];
}

void TC6_AT1_HK::Skin(std::vector<engine::Handle<TC6_AT1_Qiu_HK>>& balls, int position, int value) {
    if (TC6_AT1_Qiu_HK* ball = nodesteps::At(balls, position)) ball->Flash(SpriteOf(value), value);
}

void TC6_AT1_HK::InitPanel() {
    if (leftQius.size() < 6 || rightQius.size() < 6 || sprites.size() < 12)
        Log::Error("TC6_AT1_HK: 球或图片不足");
    for (int i = 0; i < 6; ++i) {
        if (TC6_AT1_Qiu_HK* ball = nodesteps::At(leftQius, i))
            ball->Init(SpriteOf(leftArray[i]), leftArray[i],
                       engine::Guard(this, [this](int v) { OnClickLeftQiu(v); }));
        if (TC6_AT1_Qiu_HK* ball = nodesteps::At(rightQius, i))
            ball->Init(SpriteOf(rightArray[i]), rightArray[i],
                       engine::Guard(this, [this](int v) { OnClickRighttQiu(v); }));
    }
    for (auto& h : midQius)
        if (TC6_AT1_Qiu_HK* ball = h.Get()) ball->Hide();
    InitText();
}

void TC6_AT1_HK::InitText() {
    // Texts 0 to 4 take the left targets and 5 to 9 the right ones, so text 7 shows rSucArray[2].
    for (int i = 0; i < 10; ++i)
        if (engine::Text* t = nodesteps::At(txt_Target, i))
            t->SetText(std::to_string(i < 5 ? lSucArray[i] : rSucArray[i - 5]));
}

void TC6_AT1_HK::OnClickLeftQiu(int value) {
    OnClickQiu(Left(), value);
}

void TC6_AT1_HK::OnClickRighttQiu(int value) {
    OnClickQiu(Right(), value);
}

// Acts like a tap on the ball at position 3, which turns the ring as long as that value differs
// from the one at position 5.
void TC6_AT1_HK::Z_ClickLeft() {
    OnClickLeftQiu(leftArray[3]);
}

void TC6_AT1_HK::Z_ClickRight() {
    OnClickRighttQiu(rightArray[3]);
}

void TC6_AT1_HK::OnClickQiu(Ring ring, int value) {
    if (isRotating) return;
    isRotating = true;
    seq.Kill();
    // The tapped ball is known by its value, so the one at the ring's meeting position asks for a
    // swap and another value for a turn.
    if (value == ring.values[kMeeting])
        Swap();
    else
        Turn(ring);
}

void TC6_AT1_HK::Turn(Ring ring) {
    seq = engine::tween::NewSequence().SetTarget(this);
    if (ring.parent)
        seq.Join(tw::LocalRotateTo(ring.parent, {0, 0, ring.sign * kStepDegrees}, kTurnSeconds));
    // The balls turn against the ring by the same angle, so their pictures stay upright while they
    // travel.
    for (auto& h : ring.balls)
        if (TC6_AT1_Qiu_HK* ball = h.Get())
            seq.Join(tw::LocalRotateTo(ball->GetNode(), {0, 0, -ring.sign * kStepDegrees},
                                       kTurnSeconds));
    // The pieces are this panel's, which outlives the callback's use of them.
    std::array<int, 6>* values = &ring.values;
    std::vector<engine::Handle<TC6_AT1_Qiu_HK>>* balls = &ring.balls;
    engine::Handle<engine::Node> parent(ring.parent);
    seq.OnComplete(engine::Guard(this, [this, values, balls, parent] {
        // Values 1 2 3 4 5 6 become 2 3 4 5 6 1: the front one moves to position 5. The ring then
        // snaps back to zero as the balls take the new values, so the picture matches the turned
        // ring.
        std::rotate(values->begin(), values->begin() + 1, values->end());
        ResetRotation(parent.Get());
        for (int i = 0; i < 6; ++i) Skin(*balls, i, (*values)[i]);
        JudgeIsSuc();
    }));
}

void TC6_AT1_HK::Swap() {
    TC6_AT1_Qiu_HK* left = nodesteps::At(leftQius, kMeeting);
    TC6_AT1_Qiu_HK* right = nodesteps::At(rightQius, kMeeting);
    TC6_AT1_Qiu_HK* standIns[2] = {nodesteps::At(midQius, 0), nodesteps::At(midQius, 1)};
    if (left) left->Hide();
    if (right) right->Hide();
    if (standIns[0] && left) standIns[0]->Flash(*left);
    if (standIns[1] && right) standIns[1]->Flash(*right);
    seq = engine::tween::NewSequence().SetTarget(this);
    if (engine::Node* mid = trans_MidCicle.Get())
        seq.Join(
            tw::LocalRotateTo(mid, {0, 0, -kSwapDegrees}, kTurnSeconds, tw::AngleMode::Beyond360));
    for (TC6_AT1_Qiu_HK* s : standIns)
        if (s) {
            s->GetNode()->SetActive(true);
            seq.Join(tw::LocalRotateTo(s->GetNode(), {0, 0, kSwapDegrees}, kTurnSeconds,
                                       tw::AngleMode::Beyond360));
        }
    seq.OnComplete(engine::Guard(this, [this] {
        std::swap(leftArray[kMeeting], rightArray[kMeeting]);
        ResetRotation(trans_MidCicle.Get());
        for (auto& h : midQius)
            if (TC6_AT1_Qiu_HK* ball = h.Get()) ball->Hide();
        for (auto* balls : {&leftQius, &rightQius})
            if (TC6_AT1_Qiu_HK* ball = nodesteps::At(*balls, kMeeting))
                ball->GetNode()->SetActive(true);
        Skin(leftQius, kMeeting, leftArray[kMeeting]);
        Skin(rightQius, kMeeting, rightArray[kMeeting]);
        JudgeIsSuc();
    }));
}

// Position 5 is not compared, so the ball left at each meeting position does not matter. With one
// of the ten others wrong, the lock opens and play goes on.
void TC6_AT1_HK::JudgeIsSuc() {
    isRotating = false;
    for (int i = 0; i < 5; ++i)
        if (leftArray[i] != lSucArray[i] || rightArray[i] != rSucArray[i]) return;
    isRotating = true;  // no more input
    GameSuc();
}

// Also reached by SkipGame with an unsolved board, so the solved values are painted on the balls;
// the arrays stay as they are.
void TC6_AT1_HK::GameSuc() {
    for (int i = 0; i < 5; ++i) {
        Skin(leftQius, i, lSucArray[i]);
        Skin(rightQius, i, rSucArray[i]);
    }
    Skin(leftQius, kMeeting, 0);
    Skin(rightQius, kMeeting, 11);
    HideSkip();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            if (AT_TaskBase* t = PanelTask()) t->CompleteTask({0, 0, 0});
                        }));
}

// The lock stays set, so no tap or skip can act after the time has run out.
void TC6_AT1_HK::GameFail() {
    isRotating = true;
    seq.Kill();
    if (IsOpen()) CloseWindow();
}

void TC6_AT1_HK::OnTaskTimeOut() {
    GameFail();
}

void TC6_AT1_HK::SkipGame() {
    isRotating = true;
    seq.Kill();
    GameSuc();
}

QV_COMPONENT(TC6_AT1_HK);
