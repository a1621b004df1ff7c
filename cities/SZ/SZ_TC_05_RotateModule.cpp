/*
 * Turns one knob and keeps its position as a step index, from which both the error light and
 * isCurrect follow. Btn_Click is the guarded way in for taps, while Rotate turns without asking,
 * so the panel can use it for linked knobs. Both meet in TurnEnded, which reopens the locks and
 * lets the panel check for the win.
 */
#include "cities/SZ/SZ_TC_05_RotateModule.h"

#include <algorithm>
#include <utility>

#include "cities/SZ/SZ_TC_05.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"

using engine::Node;

namespace {

Node* ChildAt(Node* node, int i) {
    return i < node->ChildCount() ? node->GetChild(i) : nullptr;
}

}  // namespace

void SZ_TC_05_RotateModule::Describe(engine::Fields<SZ_TC_05_RotateModule>& f) {
    f.Field("moduleID", &SZ_TC_05_RotateModule::moduleID);
}

int SZ_TC_05_RotateModule::PositionCount(int step) {
    if (step <= 0) {
        engine::Log::Error("SZ_TC_05_RotateModule: 旋转角度必须大于0，现为" + std::to_string(step));
        return 1;
    }
    // Integer division drops a remainder: step 90 gives 4 positions, step 100 gives 3. A step
    // above 360 divides to 0, which max lifts to 1.
    return std::max(1, 360 / step);
}

int SZ_TC_05_RotateModule::NextPosition(int current, int rotateCount, int step) {
    const int n = PositionCount(step);
    int next = rotateCount + current;
    // One subtraction wraps a single lap: with step 90, position 3 plus 1 is 4 and becomes 0. It
    // needs current within 0 to n - 1 and rotateCount within 0 to n.
    if (next >= n) next -= n;
    return next;
}

void SZ_TC_05_RotateModule::InitMoudle(int setCurrentIndex, int setCurrectIndex,
                                       int setPerRotateValue, int id, SZ_TC_05& tc) {
    moduleID = id;
    _isCanRotate = true;
    _tc05 = &tc;
    Node* self = GetNode();
    _rotateImg = ChildAt(self, 0);
    _clickButton = self->GetComponent<engine::Button>();
    _lightCurrect = ChildAt(self, 1);
    _lightError = ChildAt(self, 2);
    if (engine::Button* b = _clickButton.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { Btn_Click(1); }));
    _perRotateVlaue = setPerRotateValue;
    _rotateCurrentIndex = setCurrentIndex;
    _rotateCurrectIndex = setCurrectIndex;
    // Must come last: the angle needs the step, and the light compares the two positions stored
    // just above.
    SetRotateValueNoAni(setCurrentIndex);
}

void SZ_TC_05_RotateModule::SetRotateValueNoAni(int index) {
    if (Node* part = _rotateImg.Get())
        part->SetLocalEulerAngles({0, 0, static_cast<float>(index * _perRotateVlaue)});
    FlashFlgs();
}

void SZ_TC_05_RotateModule::FlashFlgs() {
    isCurrect = _rotateCurrentIndex == _rotateCurrectIndex;
    if (Node* error = _lightError.Get()) error->SetActive(!isCurrect);
}

void SZ_TC_05_RotateModule::Btn_Click(int rotateCount) {
    SZ_TC_05* tc = _tc05.Get();
    if (!tc || !tc->isCanRotate || !_isCanRotate) return;
    // Closed before Rotate, because a knob without a turning part ends its turn inside that call
    // and reopens the lock; closing it afterwards would leave the panel locked.
    tc->isCanRotate = false;
    Rotate(rotateCount);
    tc->FollowRotate(moduleID);
}

void SZ_TC_05_RotateModule::Rotate(int rotateCount) {
    _isCanRotate = false;
    _rotateCurrentIndex = NextPosition(_rotateCurrentIndex, rotateCount, _perRotateVlaue);
    FlashFlgs();
    Node* part = _rotateImg.Get();
    if (!part) {
        TurnEnded();
        return;
    }
    // The target is counted from the part's present angle, so a turn has to start from rest. At
    // 270 with step 90 it is 360, a quarter turn onward to position 0.
    const float to = part->LocalEulerAngles().z + static_cast<float>(rotateCount * _perRotateVlaue);
    engine::tween::LocalRotateTo(part, {0, 0, to}, kTurnSeconds, engine::tween::AngleMode::Shortest)
        .OnComplete(engine::Guard(this, [this] { TurnEnded(); }));
}

void SZ_TC_05_RotateModule::TurnEnded() {
    _isCanRotate = true;
    SZ_TC_05* tc = _tc05.Get();
    if (!tc) return;
    tc->isCanRotate = true;
    // One tap ends several turns, so this test keeps the later ones from winning again.
    if (!tc->isGameOver) tc->GameCompelted();
}

void SZ_TC_05_RotateModule::SetRotateVlaueAni(int value, std::function<void()> action) {
    // Only the picture turns here; the stored position is left alone, so the caller sets it first
    // for the light to come out right.
    auto end = engine::Guard(this, [this, action = std::move(action)] {
        FlashFlgs();
        if (action) action();
    });
    Node* part = _rotateImg.Get();
    if (!part) {
        end();
        return;
    }
    engine::tween::LocalRotateTo(part, {0, 0, static_cast<float>(value)}, kTurnSeconds)
        .OnComplete(std::move(end));
}

QV_COMPONENT(SZ_TC_05_RotateModule);
