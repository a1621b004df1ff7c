#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class SZ_TC_05;

// One knob of the rotation puzzle: its turning part (child 0) turns by a
// fixed step per tap over 0.3 s; its error light (child 2) shows while the
// position is not the target. Child 1, the right light, is found and left
// as authored.
class SZ_TC_05_RotateModule : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SZ_TC_05_RotateModule>& f);

    static constexpr float kTurnSeconds = 0.3f;

    // The positions in a full turn of step `step` degrees: 360 / step (one
    // for a step that is not positive).
    static int PositionCount(int step);
    // The position after turning `rotateCount` steps from `current` (taps
    // turn one step): once past the last position it starts again at 0.
    static int NextPosition(int current, int rotateCount, int step);

    void InitMoudle(int setCurrentIndex, int setCurrectIndex, int setPerRotateValue, int id,
                    SZ_TC_05& tc);
    void SetRotateValueNoAni(int index);
    void FlashFlgs();
    // A tap: taken only while no knob turns.
    void Btn_Click(int rotateCount);
    void Rotate(int rotateCount);
    // Turns the part to angle `value` over 0.3 s, then the lights and `action`.
    void SetRotateVlaueAni(int value, std::function<void()> action);
    // The position now made the target's (the skip's solved look).
    void SetSolved() { _rotateCurrentIndex = _rotateCurrectIndex; }

    int moduleID = 0;
    bool isCurrect = false;

    int Position() const { return _rotateCurrentIndex; }
    int Target() const { return _rotateCurrectIndex; }
    bool IsTurning() const { return !_isCanRotate; }

private:
    void TurnEnded();

    int _perRotateVlaue = 0;
    int _rotateCurrentIndex = 0;
    int _rotateCurrectIndex = 0;
    bool _isCanRotate = true;
    engine::Handle<SZ_TC_05> _tc05;
    engine::Handle<engine::Node> _rotateImg;
    engine::Handle<engine::Button> _clickButton;
    engine::Handle<engine::Node> _lightCurrect;
    engine::Handle<engine::Node> _lightError;
};
