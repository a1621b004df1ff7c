/*
 * Turns the raw finger list into finger down/up, click, double click, combo, drag and pinch
 * events. Each update runs a fixed sequence: locks, pinch, drag, then taps, where a gesture found
 * earlier rules out the later tap steps. Decisions compare the current fingers with what the
 * previous frame left behind, so every path through the update ends in the bookkeeping step that
 * stores this state. Two kinds of lock can suspend detection: one lasts until all fingers are
 * lifted, the other is counted and lasts until its holders release it.
 */
#include "foundation/touch/TouchInputController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"

// The strings are the keys of the stored settings, so spellings such as "tiltMoveDotTreshold" have
// to stay as they are in that data.
void TouchInputController::Describe(engine::Fields<TouchInputController>& f) {
    f.Field("expertModeEnabled", &TouchInputController::expertModeEnabled);
    f.Field("clickDurationThreshold", &TouchInputController::clickDurationThreshold);
    f.Field("doubleclickDurationThreshold", &TouchInputController::doubleclickDurationThreshold);
    f.Field("tiltMoveDotTreshold", &TouchInputController::tiltMoveDotTreshold);
    f.Field("tiltHorizontalDotThreshold", &TouchInputController::tiltHorizontalDotThreshold);
    f.Field("dragStartDistanceThresholdRelative",
            &TouchInputController::dragStartDistanceThresholdRelative);
    f.Field("longTapStartsDrag", &TouchInputController::longTapStartsDrag);
    f.Field("doubleClickCheckDistance", &TouchInputController::doubleClickCheckDistance);
    f.Field("clickCheckDistance", &TouchInputController::clickCheckDistance);
    f.Field("isOpenComboClickCheck", &TouchInputController::isOpenComboClickCheck);
    f.Field("checkComBoClickDuration", &TouchInputController::checkComBoClickDuration);
    f.Field("comboClickMaxNum", &TouchInputController::comboClickMaxNum);
}

using engine::Vec3;

namespace {

bool NearlyEqual(Vec3 a, Vec3 b) {
    Vec3 d = a - b;
    return Vec3::Dot(d, d) < 1e-10f;
}

float AngleDegrees(Vec3 a, Vec3 b) {
    float denom = a.Length() * b.Length();
    // A zero-length vector has no direction; returning 0 also avoids dividing by zero.
    if (denom < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    float c = std::clamp(Vec3::Dot(a, b) / denom, -1.0f, 1.0f);
    return std::acos(c) * engine::kRad2Deg;
}

Vec3 Finger(const engine::Touch& t) {
    return {t.position.x, t.position.y, 0};
}

float ScreenW() {
    return static_cast<float>(engine::Screen::Width());
}
float ScreenH() {
    return static_cast<float>(engine::Screen::Height());
}

}  // namespace

engine::Node* TouchInputController::MainCameraNode() {
    if (engine::Camera* c = engine::Camera::Main()) return c->GetNode();
    // Components created in the same pass as the camera may run before its
    // enable hook registers it.
    engine::Camera* first = nullptr;
    // Prefers an enabled camera flagged as main, then the first enabled one; null if there is
    // none.
    for (engine::Camera* c : engine::FindObjectsOfType<engine::Camera>()) {
        if (!c->Enabled()) continue;
        if (c->isMain) return c->GetNode();
        if (!first) first = c;
    }
    return first ? first->GetNode() : nullptr;
}

// Null when there is no camera or its node carries no controller, so callers have to check.
TouchInputController* TouchInputController::OnMainCamera() {
    engine::Node* n = MainCameraNode();
    return n ? n->GetComponent<TouchInputController>() : nullptr;
}

// ---- locks ---------------------------------------------------------------------

void TouchInputController::AddLockTcCount() {
    // Locks nest: with two holders the count is 2, and one release leaves it at 1 with input still
    // blocked. Forgetting the finger keeps a press that was under way from ending as a tap.
    ++lockTcCount;
    if (lockTcCount > 0) {
        isInputOnTcArea = true;
        wasFingerDownLastFrame = false;
    }
}

void TouchInputController::RmlLockTcCount() {
    // A surplus release stops at 0, so it cannot cancel a later lock. A finger still down when the
    // last lock goes is then seen as a new press.
    lockTcCount = std::max(lockTcCount - 1, 0);
    if (lockTcCount == 0) {
        isInputOnTcArea = false;
        wasFingerDownLastFrame = false;
    }
}

// ---- measures ------------------------------------------------------------------

float TouchInputController::GetPinchDistance(Vec3 pos0, Vec3 pos1) {
    // Each axis is divided by its own screen side, which makes the result independent of
    // resolution. On a 1000 x 2000 screen, fingers 300 apart in x and 800 in y give 0.3 and 0.4, a
    // distance of 0.5.
    float dx = std::fabs(pos0.x - pos1.x) / ScreenW();
    float dy = std::fabs(pos0.y - pos1.y) / ScreenH();
    return std::sqrt(dx * dx + dy * dy);
}

float TouchInputController::GetRelativeDragDistance(Vec3 pos0, Vec3 pos1) {
    engine::Vec2 d{(pos0.x - pos1.x) / ScreenW(), (pos0.y - pos1.y) / ScreenH()};
    return d.Length();
}

Vec3 TouchInputController::GetTouchPositionRelative(Vec3 pos) {
    return {pos.x / ScreenW(), pos.y / ScreenH(), pos.z};
}

// ---- lifecycle -----------------------------------------------------------------

void TouchInputController::OnCreate() {
    lastFingerDownTimeReal = 0;
    lastClickTimeReal = 0;
    lastFinger0DownPos = {};
    dragStartPos = {};
    isDragging = false;
    wasDraggingLastFrame = false;
    dragFinalMomentumVector_.clear();
    // Both lists need two entries from the start: StartPinch can return before filling them, and
    // UpdatePinch indexes 0 and 1.
    pinchStartPositions.assign(2, Vec3{});
    touchPositionLastFrame.assign(2, Vec3{});
    pinchStartDistance = 1;
    isPinching = false;
    wasPinchingLastFrame = false;
    isClickPrevented = false;
}

void TouchInputController::FingerDown(Vec3 pos) {
    // isFingerDown is set only when the event goes out, and Bookkeeping calls FingerUp only while
    // it is set, so each reported down gets one up.
    if (isTcOpenInScene) return;
    isFingerDown = true;
    OnFingerDown.Invoke(pos);
}

void TouchInputController::FingerUp() {
    isFingerDown = false;
    isClickFirstDown = false;
    OnFingerUp.Invoke();
}

void TouchInputController::OnUpdate() {
    const std::vector<engine::Touch>& touches = engine::InputState::Get().Fingers();
    const size_t n = touches.size();
    const double now = engine::Time::RealtimeSinceStartup();
    const Vec3 f0 = n > 0 ? Finger(touches[0]) : Vec3{};

    // 1-2: a touch that began on a locked area, or a panel holding the input,
    // detects nothing.
    if (n > 0) {
        pinchToDragCurrentFrame = false;
        if (isInputOnLockedArea) {
            Bookkeeping(touches);
            return;
        }
    } else {
        // These locks belong to one touch and end once no finger is left.
        isInputOnLockedArea = false;
        isInputLockPinch = false;
        isInputLockClick = false;
        isInputLockDrag = false;
        pinchToDragCurrentFrame = false;
    }
    if (isInputOnTcArea) {
        Bookkeeping(touches);
        return;
    }

    // A lock that switches a running gesture off ends it with its stop event,
    // so listeners never stay in a pinch or drag that no stop will close.
    if (isPinching && (isOnlyClick || isInputLockPinch)) {
        // wasPinchingLastFrame is still true here, so a remaining finger can go on as a drag in
        // this same frame unless dragging is barred too.
        StopPinch();
        isPinching = false;
    }
    if (isDragging && (isOnlyClick || isInputLockDrag)) {
        isDragging = false;
        DragStop(lastFinger0DownPos);
    }

    // 3: pinch.
    if (!isOnlyClick && !isInputLockPinch) {
        // A pinch starts only with exactly two fingers. A third finger matches no branch: the
        // running pinch gets no updates but stays open, and goes on when two are left.
        if (!isPinching && n == 2) {
            StartPinch(Finger(touches[0]), Finger(touches[1]));
            isPinching = true;
        } else if (isPinching && n < 2) {
            StopPinch();
            isPinching = false;
        } else if (isPinching && n == 2) {
            UpdatePinch(Finger(touches[0]), Finger(touches[1]));
        }
    }

    // 4: drag.
    if (!isOnlyClick && !isInputLockDrag && !isPinching) {
        if (wasPinchingLastFrame && n >= 1) {
            // A pinch ended with a finger left: that finger drags on.
            isDragging = true;
            // The drag starts where the finger is now. The flag set below keeps Bookkeeping from
            // taking a momentum sample, because the last stored position may be that of the lifted
            // finger and the difference would be a false jump.
            dragStartPos = f0;
            DragStart(dragStartPos, false);
            pinchToDragCurrentFrame = true;
        } else if (wasFingerDownLastFrame && n >= 1 && !isDragging) {
            float d = GetRelativeDragDistance(f0, dragStartPos);
            float t = static_cast<float>(now - lastFingerDownTimeReal);
            if (!OnLongTapProgress.Empty())
                OnLongTapProgress.Invoke(engine::Approximately(clickDurationThreshold, 0)
                                             ? 0.0f
                                             : std::clamp(t / clickDurationThreshold, 0.0f, 1.0f));
            // A quick drag needs both enough time and enough distance; a long hold can start one
            // without any movement if longTapStartsDrag is set.
            bool longTap = t > clickDurationThreshold;
            if ((t >= dragDurationThreshold && d >= dragStartDistanceThresholdRelative) ||
                (longTapStartsDrag && longTap)) {
                isDragging = true;
                // lastFinger0DownPos still holds the previous frame's position. Pressed at x 100,
                // at 112 last frame and 120 now: the offset is 12, the drag starts at 112, and the
                // first update reports 112 to 120.
                dragStartOffset = lastFinger0DownPos - dragStartPos;
                dragStartPos = lastFinger0DownPos;
                DragStart(dragStartPos, longTap);
            }
        }
        if (isDragging) {
            if (n >= 1) DragUpdate(f0);
            if (n == 0) {
                isDragging = false;
                // With no finger down f0 is zero, so the stop reports the last position seen.
                DragStop(lastFinger0DownPos);
            }
        }
    }

    // 5: a gesture this frame or the last one, or earlier in this touch, rules out a tap.
    if (isPinching || isDragging || wasPinchingLastFrame || wasDraggingLastFrame ||
        isClickPrevented) {
        // Two fingers that land in the same frame become a pinch and leave here, without a
        // finger-down event.
        Bookkeeping(touches);
        return;
    }

    // 6: finger down.
    if (!wasFingerDownLastFrame && n > 0) {
        lastFingerDownTimeReal = now;
        dragStartPos = f0;
        Vec3 sum;
        for (const engine::Touch& t : touches) sum += Finger(t);
        // Listeners get the mean of all fingers, while drag and tap tests follow the first finger
        // alone.
        FingerDown(sum / static_cast<float>(n));
        // isInputLockClick is cleared in the frame the finger lifts, which is also when the tap is
        // judged, so its value is kept here from the press.
        isLockClickFrame = isInputLockClick;
        // A press detected again after a lock release keeps the first position, so tap travel
        // counts from the original touch.
        if (!isClickFirstDown) {
            isClickFirstDown = true;
            clickFirstPos = f0;
        }
    }

    // 7-8: tap and combo.
    if (!isLockClick && wasFingerDownLastFrame && n == 0 && !isLockClickFrame) ClickStep(now);
    ComboStep();

    Bookkeeping(touches);
}

void TouchInputController::ClickStep(double now) {
    isClickCheckSuc = true;
    // The first tap opens a timed window and later ones count into it, including taps that fail
    // the travel check below.
    if (isOpenComboClickCheck) {
        if (!isStartComboClickCheck) {
            comboClickNum = 0;
            timeSinceComboClick = 0;
            isStartComboClickCheck = true;
        }
        ++comboClickNum;
    }
    // Compares where this tap was released with where the previous one was pressed. These
    // distances are in raw screen units, unlike the relative drag threshold.
    engine::Vec2 downPos = lastFinger0DownPos.XY();
    bool isDoubleClick = now - lastClickTimeReal < doubleclickDurationThreshold &&
                         engine::Vec2::Distance(downPos, lastClickPos) <= doubleClickCheckDistance;
    isClickFirstDown = false;
    clickEndPos = lastFinger0DownPos;
    float travel = engine::Vec2::Distance(clickFirstPos.XY(), clickEndPos.XY());
    isClickCheckSuc = travel <= clickCheckDistance;

    // Quick taps on one spot report click, double, click, double.
    bool reportedDouble = isDoubleClick && !isDoublicClickLastFrame;
    // The flag flips only after reportedDouble has read it. Tap 2 finds it false and reports a
    // double, tap 3 finds it true and reports a single, tap 4 finds it false again.
    isDoublicClickLastFrame = isDoubleClick ? !isDoublicClickLastFrame : false;

    if (isClickCheckSuc)
        OnInputClick.Invoke(lastFinger0DownPos, reportedDouble,
                            now - lastFingerDownTimeReal > clickDurationThreshold);
    // Also after a failed travel check: it still times the next double click.
    lastClickTimeReal = now;
    lastClickPos = dragStartPos.XY();
}

void TouchInputController::ComboStep() {
    if (!isOpenComboClickCheck || !isStartComboClickCheck) return;
    // The clock advances only in frames that reach this step, so it stands still during locks,
    // pinches and drags. With a maximum of 3 and a duration of 1, the third tap must come within 1
    // s; either outcome closes the window, and the next tap counts from 1 again.
    timeSinceComboClick += engine::Time::DeltaTime();
    if (comboClickNum >= comboClickMaxNum && timeSinceComboClick <= checkComBoClickDuration) {
        isStartComboClickCheck = false;
        OnComboClick.Invoke();
    } else if (timeSinceComboClick > checkComBoClickDuration) {
        isStartComboClickCheck = false;
    }
}

void TouchInputController::Bookkeeping(const std::vector<engine::Touch>& touches) {
    const size_t n = touches.size();
    if (isDragging && n >= 1 && !pinchToDragCurrentFrame) {
        // This frame's finger movement; it must be taken before lastFinger0DownPos is overwritten
        // below. Only the newest momentumSamplesCount samples are kept.
        dragFinalMomentumVector_.push_back(Finger(touches[0]) - lastFinger0DownPos);
        if (dragFinalMomentumVector_.size() > static_cast<size_t>(momentumSamplesCount))
            dragFinalMomentumVector_.erase(dragFinalMomentumVector_.begin());
    }
    // Frozen under a lock: a touch first seen while locked leaves this false, so lifting it is no
    // tap.
    if (!isInputOnLockedArea && !isInputOnTcArea) wasFingerDownLastFrame = n > 0;
    // Without a finger the old position stays, because the drag stop and the tap test read it
    // after release.
    if (wasFingerDownLastFrame && n > 0) lastFinger0DownPos = Finger(touches[0]);
    wasDraggingLastFrame = isDragging;
    wasPinchingLastFrame = isPinching;
    if (n == 0) {
        isClickPrevented = false;
        if (isFingerDown) FingerUp();
    }
}

// ---- pinch ---------------------------------------------------------------------

void TouchInputController::StartPinch(Vec3 p0, Vec3 p1) {
    if (isTcOpenInScene) return;
    pinchStartPositions.assign({p0, p1});
    // The first update comes a frame later and measures each finger's movement from here.
    touchPositionLastFrame.assign({p0, p1});
    pinchStartDistance = GetPinchDistance(p0, p1);
    OnPinchStart.Invoke((p0 + p1) * 0.5f, pinchStartDistance);
    isClickPrevented = true;
    pinchRotationVectorStart = pinchVectorLastFrame = p1 - p0;
    totalFingerMovement = 0;
}

void TouchInputController::UpdatePinch(Vec3 p0, Vec3 p1) {
    if (isTcOpenInScene) return;
    float distance = GetPinchDistance(p0, p1);
    Vec3 v = p1 - p0;
    float angleDelta = 0;
    // For an unchanged vector the angle stays exactly 0 instead of picking up rounding noise from
    // acos.
    if (!NearlyEqual(pinchVectorLastFrame, v)) {
        angleDelta = AngleDegrees(pinchVectorLastFrame, v);
        // The sign gives the direction of the turn: from the x axis towards the y axis is
        // positive, so (1,0) to (0,1) is +90.
        if (Vec3::Cross(pinchVectorLastFrame, v).z < 0) angleDelta = -angleDelta;
    }
    float lengthChange = std::fabs(pinchVectorLastFrame.Length() - v.Length());
    // Degrees per unit of change in finger spacing: a turn of 6 degrees while the spacing goes
    // from 200 to 203 gives 2. A pure rotation, with no change in spacing, gives 0.
    float angleNormalized =
        engine::Approximately(lengthChange, 0) ? 0.0f : angleDelta / lengthChange;
    Vec3 center = (p0 + p1) * 0.5f;

    Vec3 m0 = GetTouchPositionRelative(p0 - touchPositionLastFrame[0]);
    Vec3 m1 = GetTouchPositionRelative(p1 - touchPositionLastFrame[1]);
    Vec3 n0 = m0.Normalized(), n1 = m1.Normalized(), nv = v.Normalized();
    float tilt = 0;
    // Counts as a tilt only if both fingers move the same way, mostly vertically, while lying
    // roughly side by side. Moves of 0.02 and 0.04 of the screen height give 0.03.
    if ((n0.y > 0) == (n1.y > 0) && std::fabs(n0.y) > tiltMoveDotTreshold &&
        std::fabs(n1.y) > tiltMoveDotTreshold && std::fabs(nv.x) >= tiltHorizontalDotThreshold)
        tilt = (m0.y + m1.y) * 0.5f;
    totalFingerMovement += m0.Length() + m1.Length();

    OnPinchUpdate.Invoke(center, distance, pinchStartDistance);
    PinchUpdateData data;
    data.pinchCenter = center;
    data.pinchDistance = distance;
    data.pinchStartDistance = pinchStartDistance;
    data.pinchAngleDelta = angleDelta;
    data.pinchAngleDeltaNormalized = angleNormalized;
    data.pinchTiltDelta = tilt;
    data.pinchTotalFingerMovement = totalFingerMovement;
    OnPinchUpdateExtended.Invoke(data);
    // Stored last, since the angle, length and movement above are differences from the previous
    // update.
    pinchVectorLastFrame = v;
    touchPositionLastFrame.assign({p0, p1});
}

void TouchInputController::StopPinch() {
    // A drag that follows the pinch sets no offset of its own and would otherwise apply the
    // correction of an earlier drag.
    dragStartOffset = {};
    OnPinchStop.Invoke();
}

// ---- drag ----------------------------------------------------------------------

void TouchInputController::DragStart(Vec3 pos, bool isLongTap) {
    // The caller sets isDragging regardless, so a drag begun while this flag is on runs without a
    // start event.
    if (isTcOpenInScene) return;
    OnDragStart.Invoke(pos, isLongTap);
    isClickPrevented = true;
    timeSinceDragStart = 0;
    dragFinalMomentumVector_.clear();
}

void TouchInputController::DragUpdate(Vec3 pos) {
    if (isTcOpenInScene || OnDragUpdate.Empty()) return;
    // At 0.05 s half of the offset is added, so 12 units of early travel count as 6.
    timeSinceDragStart += engine::Time::DeltaTime();
    // The travel made before the drag was recognised is added in over 0.1 s.
    Vec3 correction = dragStartOffset * std::clamp(timeSinceDragStart * 10, 0.0f, 1.0f);
    OnDragUpdate.Invoke(dragStartPos, pos, correction);
}

// Unlike start and update, the stop ignores isTcOpenInScene, so a drag under way when that flag
// goes on is still closed. The same holds for StopPinch.
void TouchInputController::DragStop(Vec3 pos) {
    if (!OnDragStop.Empty()) {
        Vec3 momentum;
        if (!dragFinalMomentumVector_.empty()) {
            // The momentum is the mean movement per frame, not per second: samples of 10, 14 and
            // 12 in x give 12. With no samples it stays zero.
            for (const Vec3& v : dragFinalMomentumVector_) momentum += v;
            momentum = momentum / static_cast<float>(dragFinalMomentumVector_.size());
        }
        OnDragStop.Invoke(pos, momentum);
    }
    dragFinalMomentumVector_.clear();
}

QV_COMPONENT(TouchInputController);
