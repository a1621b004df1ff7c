#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace engine {
class Node;
struct Touch;
}  // namespace engine

// One two-finger frame, handed to OnPinchUpdateExtended.
struct PinchUpdateData {
    engine::Vec3 pinchCenter;  // screen pixels
    float pinchDistance = 0;   // relative to the screen size
    float pinchStartDistance = 0;
    float pinchAngleDelta = 0;  // degrees turned since the previous frame, signed
    float pinchAngleDeltaNormalized = 0;
    float pinchTiltDelta = 0;  // relative vertical move of a two-finger tilt, else 0
    float pinchTotalFingerMovement = 0;
};

// Turns the frame's touches into gestures for the scene camera and the
// element click router: finger down and up, taps (double and long flags),
// drags with a momentum vector, two-finger pinches. Times are the engine's
// real time (a stepped clock in headless runs), so a scripted run replays
// exactly. Locks switch parts off: per touch (UI areas, the guide), while a
// panel holds the input (a counter), and only-click while a mini-game
// pop-up is shown.
class TouchInputController : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TouchInputController>& f);

    static constexpr float dragDurationThreshold = 0.01f;
    static constexpr int momentumSamplesCount = 5;

    // ---- settings --------------------------------------------------------------
    bool expertModeEnabled = false;
    float clickDurationThreshold = 0.7f;
    float doubleclickDurationThreshold = 0.5f;
    float tiltMoveDotTreshold = 0.7f;
    float tiltHorizontalDotThreshold = 0.5f;
    float dragStartDistanceThresholdRelative = 0.05f;
    bool longTapStartsDrag = true;
    float doubleClickCheckDistance = 10;

    // ---- state -----------------------------------------------------------------
    bool isDoublicClickLastFrame = false;
    engine::Vec2 lastClickPos;
    double lastFingerDownTimeReal = 0;  // real seconds; double so long runs keep ms precision
    double lastClickTimeReal = 0;
    bool wasFingerDownLastFrame = false;
    engine::Vec3 lastFinger0DownPos;
    bool isClickFirstDown = false;
    engine::Vec3 clickFirstPos;
    engine::Vec3 clickEndPos;
    float clickCheckDistance = 10;
    bool isClickCheckSuc = true;
    bool isDragging = false;
    engine::Vec3 dragStartPos;
    engine::Vec3 dragStartOffset;
    float pinchStartDistance = 1;
    std::vector<engine::Vec3> pinchStartPositions{2};
    std::vector<engine::Vec3> touchPositionLastFrame{2};
    engine::Vec3 pinchRotationVectorStart;
    engine::Vec3 pinchVectorLastFrame;
    float totalFingerMovement = 0;
    bool wasDraggingLastFrame = false;
    bool wasPinchingLastFrame = false;
    bool isPinching = false;
    bool isInputOnLockedArea = false;
    bool isInputLockPinch = false;
    bool isInputLockDrag = false;
    bool isInputOnTcArea = false;
    bool isInputLockClick = false;
    bool isLockClickFrame = false;
    bool isLockClick = false;
    bool isOpenComboClickCheck = false;
    bool isStartComboClickCheck = false;
    float timeSinceDragStart = 0;
    float timeSinceComboClick = 0;
    float checkComBoClickDuration = 5;
    int comboClickNum = 0;
    int comboClickMaxNum = 22;

    // ---- events ----------------------------------------------------------------
    engine::Callback<> OnComboClick;
    engine::Callback<engine::Vec3, bool> OnDragStart;  // pos, isLongTap
    engine::Callback<engine::Vec3> OnFingerDown;       // average of all touches
    engine::Callback<> OnFingerUp;
    // drag start position, current position, correction offset
    engine::Callback<engine::Vec3, engine::Vec3, engine::Vec3> OnDragUpdate;
    engine::Callback<engine::Vec3, engine::Vec3> OnDragStop;     // stop position, final momentum
    engine::Callback<engine::Vec3, float> OnPinchStart;          // centre, distance
    engine::Callback<engine::Vec3, float, float> OnPinchUpdate;  // centre, distance, start distance
    engine::Callback<const PinchUpdateData&> OnPinchUpdateExtended;
    engine::Callback<> OnPinchStop;
    engine::Callback<float> OnLongTapProgress;

    bool isClickPrevented = false;
    engine::Callback<engine::Vec3, bool, bool> OnInputClick;  // position, isDoubleClick, isLongTap
    bool isFingerDown = false;
    bool isOnlyClick = false;
    int lockTcCount = 0;
    bool pinchToDragCurrentFrame = false;
    bool isTcOpenInScene = false;

    // The scene's main camera, which carries the controller, the scene camera
    // and the click router; found even before the camera's enable hook ran.
    static engine::Node* MainCameraNode();
    // The controller on it, or null.
    static TouchInputController* OnMainCamera();

    // ---- operations ------------------------------------------------------------
    void AddLockTcCount();
    void RmlLockTcCount();

    bool IsInputOnLockedArea() const { return isInputOnLockedArea; }
    void SetIsInputOnLockedArea(bool on) { isInputOnLockedArea = on; }
    bool IsInputLockClick() const { return isInputLockClick; }
    void SetIsInputLockClick(bool on) { isInputLockClick = on; }
    bool IsInputLockPinch() const { return isInputLockPinch; }
    void SetIsInputLockPinch(bool on) { isInputLockPinch = on; }
    bool IsInputLockDrag() const { return isInputLockDrag; }
    void SetIsInputLockDrag(bool on) { isInputLockDrag = on; }
    bool IsInputTcArea() const { return isInputOnTcArea; }
    void SetIsInputTcArea(bool on) {
        isInputOnTcArea = on;
        wasFingerDownLastFrame = false;
    }
    bool IsLockClick() const { return isLockClick; }
    void SetIsLockClick(bool on) {
        isLockClick = on;
        wasFingerDownLastFrame = false;
    }
    bool IsOnlyClick() const { return isOnlyClick; }
    void SetIsOnlyClick(bool on) { isOnlyClick = on; }
    bool LongTapStartsDrag() const { return longTapStartsDrag; }
    const std::vector<engine::Vec3>& DragFinalMomentumVector() const {
        return dragFinalMomentumVector_;
    }

    void OnEventTriggerPointerDown() { isInputOnLockedArea = true; }
    void InputControllerOnTcOpen() { isTcOpenInScene = true; }
    void InputControllerOnTcClose() { isTcOpenInScene = false; }

    static float GetPinchDistance(engine::Vec3 pos0, engine::Vec3 pos1);
    static float GetRelativeDragDistance(engine::Vec3 pos0, engine::Vec3 pos1);
    static engine::Vec3 GetTouchPositionRelative(engine::Vec3 pos);

    void FingerDown(engine::Vec3 pos);
    void FingerUp();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void StartPinch(engine::Vec3 p0, engine::Vec3 p1);
    void UpdatePinch(engine::Vec3 p0, engine::Vec3 p1);
    void StopPinch();
    void DragStart(engine::Vec3 pos, bool isLongTap);
    void DragUpdate(engine::Vec3 pos);
    void DragStop(engine::Vec3 pos);
    void ClickStep(double now);
    void ComboStep();
    void Bookkeeping(const std::vector<engine::Touch>& touches);

    std::vector<engine::Vec3> dragFinalMomentumVector_;
};
