#pragma once

#include <functional>
#include <tuple>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "foundation/CachedNodeComponent.h"

namespace engine {
class Collider2D;
}
class TouchInputController;
struct PinchUpdateData;

// The plane the camera moves in. Only the 2D side view is built.
enum class CameraPlaneAxes { XY_2D_SIDESCROLL = 0, XZ_TOP_DOWN = 1 };
// Zoom of a perspective camera; the scene cameras are orthographic.
enum class PerspectiveZoomMode { FIELD_OF_VIEW = 0, TRANSLATION = 1 };
// Preset chooser for the damping curve in the editor.
enum class AutoScrollDampMode { DEFAULT = 0, SLOW_FADE_OUT = 1, CUSTOM = 2 };

// Pans and zooms the orthographic scene camera from the gestures of the
// TouchInputController on the same object: one finger pans with momentum
// and an edge spring, two fingers zoom about the point between them. The
// view never leaves the boundary rectangle. Gestures are applied after the
// frame's updates; the momentum is damped at the fixed physics rate.
class MobileTouchCamera : public CachedNodeComponent {
public:
    static void Describe(engine::Fields<MobileTouchCamera>& f);

    static constexpr int momentumSamplesCount = 5;

    // ---- settings --------------------------------------------------------------
    CameraPlaneAxes cameraAxes = CameraPlaneAxes::XY_2D_SIDESCROLL;
    PerspectiveZoomMode perspectiveZoomMode = PerspectiveZoomMode::FIELD_OF_VIEW;
    float camZoomMin = 4;
    float camZoomMax = 12;
    float camOverzoomMargin = 1;
    float camOverdragMargin = 5;
    engine::Vec2 boundaryMin{-1000, -1000};
    engine::Vec2 boundaryMax{1000, 1000};
    float camFollowFactor = 15;
    AutoScrollDampMode autoScrollDampMode = AutoScrollDampMode::DEFAULT;
    float autoScrollDamp = 300;
    // Damping factor over 1 - speed / autoScrollVelocityMax: fast glides
    // brake hard, the last slow part softly.
    engine::Curve autoScrollDampCurve{std::vector<engine::Keyframe>{
        {0, 1, 0, 0}, {0.7f, 0.9f, -0.5f, -0.5f}, {1, 0.01f, -0.85f, -0.85f}}};
    float groundLevelOffset = 0;
    // Rotation and tilt are off in the game and not built.
    bool enableRotation = false;
    bool enableTilt = false;
    float tiltAngleMin = 45;
    float tiltAngleMax = 90;
    bool enableZoomTilt = false;
    float zoomTiltAngleMin = 45;
    float zoomTiltAngleMax = 90;
    // Raised with the collider under a click (double clicks raise both).
    engine::Callback<engine::Collider2D*> OnPickItem2D;
    engine::Callback<engine::Collider2D*> OnPickItem2DDoubleClick;

    bool expertModeEnabled = false;
    float zoomBackSpringFactor = 20;
    float dragBackSpringFactor = 10;
    float autoScrollVelocityMax = 60;
    float dampFactorTimeMultiplier = 2;
    bool isPinchModeExclusive = true;
    float customZoomSensitivity = 1;
    engine::Handle<engine::Node> cameraTransform;  // when set, moved instead of this node
    float mouseScrollFactor = 1;

    // ---- state -----------------------------------------------------------------
    engine::Handle<TouchInputController> touchInputController;
    engine::Vec3 dragStartCamPos;
    engine::Vec3 cameraScrollVelocity;  // world units per second, opposite to the glide
    float pinchStartCamZoomSize = 0;
    engine::Vec3 pinchStartIntersectionCenter;
    engine::Vec3 pinchCenterCurrent;
    float pinchDistanceCurrent = 0;
    float pinchDistanceStart = 0;
    engine::Vec3 pinchCenterCurrentLerp;
    float pinchDistanceCurrentLerp = 0;
    bool isTiltModeEvaluated = false;
    bool isPinchTiltMode = false;
    double timeRealDragStop = 0;
    bool isStarted = false;
    bool isDraggingSceneObject = false;  // a UI scroll view took this touch's drag
    bool isTcOpenInScene = false;
    engine::Plane refPlaneXY;
    engine::Plane refPlaneXZ;
    engine::Vec3 targetPositionClamped;
    float wideScreenScaleMax = 0;
    float boundaryLimitY = 0;

    // Report hooks for parallax layers; nothing in the game sets them.
    std::function<void(float)> layerOffsetXAction;
    std::function<void(float)> layerOffsetYAction;
    std::function<void(float)> cameSizeScopeValueChanged;

    // ---- operations ------------------------------------------------------------
    void MoveCamTo(engine::Vec3 pos);
    // Zooms over `duration` seconds to lerp(camZoomMin, camZoomMax, value):
    // 0 the closest, 1 the widest. A later call replaces a running one.
    void ScaleCameTo(float value, float duration);
    // Zooms and moves together; the same easing as ScaleCameTo.
    void ZoomAndMoveTo(float zoom, engine::Vec3 position, float duration);
    float CamFollowFactor() const { return camFollowFactor; }
    void SetCamFollowFactor(float v) { camFollowFactor = v; }
    float CamOverdragMargin() const { return camOverdragMargin; }
    void SetCamOverdragMargin(float v) { camOverdragMargin = v; }
    void OnDragSceneObject() { isDraggingSceneObject = true; }
    engine::Camera* Cam() const { return cam_.Get(); }

    float CamZoom() const;
    void SetCamZoom(float zoom);
    float CamZoomMin() const { return camZoomMin; }
    void SetCamZoomMin(float v) { camZoomMin = v; }
    float CamZoomMax() const { return camZoomMax; }
    void SetCamZoomMax(float v) { camZoomMax = v; }
    float CamOverzoomMargin() const { return camOverzoomMargin; }
    void SetCamOverzoomMargin(float v) { camOverzoomMargin = v; }
    engine::Vec2 BoundaryMin() const { return boundaryMin; }
    void SetBoundaryMin(engine::Vec2 v) { boundaryMin = v; }
    engine::Vec2 BoundaryMax() const { return boundaryMax; }
    void SetBoundaryMax(engine::Vec2 v) { boundaryMax = v; }
    const std::vector<engine::Vec3>& DragCameraMoveVector() const { return dragCameraMoveVector_; }
    bool IsSmoothingEnabled() const { return isSmoothingEnabled_; }
    void SetIsSmoothingEnabled(bool on) { isSmoothingEnabled_ = on; }
    float ScreenRatio() const { return screenRatio_; }
    float ScreenRatioReciprocal() const { return screenRatioReciprocal_; }
    engine::Vec2 CamPosMin() const { return camPosMin_; }
    engine::Vec2 CamPosMax() const { return camPosMax_; }
    bool IsPinching() const { return isPinching_; }
    bool IsDragging() const { return isDragging_; }
    bool IsAutoScrolling() const;

    void SetCameraSizeAndBorder(std::tuple<float, float, float> sizeMinMax);
    float GetCamSizeToScopeValue() const;
    void SetTargetPosition(engine::Vec3 position) { targetPositionClamped = position; }
    bool GetIsBoundaryPosition(engine::Vec3 position) const;
    void DoubleClickScaleScreen(engine::Vec3 pos) { (void)pos; }

    void ComputeCamBoundaries();
    engine::Vec3 GetIntersectionPoint(const engine::Ray& ray) const;
    engine::Vec3 GetClampToBoundaries(engine::Vec3 position, bool includeSpringBackMargin) const;

    // ---- gesture handlers ------------------------------------------------------
    void InputControllerOnInputClick(engine::Vec3 clickPosition, bool isDoubleClick,
                                     bool isLongTap);
    void InputControllerOnDragStart(engine::Vec3 dragPosStart, bool isLongTap);
    void InputControllerOnDragUpdate(engine::Vec3 dragPosStart, engine::Vec3 dragPosCurrent,
                                     engine::Vec3 correctionOffset);
    void InputControllerOnDragStop(engine::Vec3 dragStopPos, engine::Vec3 dragFinalMomentum);
    void InputControllerOnFingerDown(engine::Vec3 pos);
    void InputControllerOnFingerUp();
    void InputControllerOnPinchStart(engine::Vec3 pinchCenter, float pinchDistance);
    void InputControllerOnPinchUpdate(const PinchUpdateData& data);
    void InputControllerOnPinchStop();

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    engine::Vec3 Position() const;
    void SetPosition(engine::Vec3 p);
    engine::Vec3 WorldUnder(engine::Vec3 screen) const;
    void ReportPosition();
    void DesktopControls();
    float DesktopZoom(float amount);
    engine::Routine ZoomRoutine(float target, float duration);
    engine::Routine ZoomAndMoveRoutine(float zoom, engine::Vec3 position, float duration);
    engine::Routine BoundariesNextFrame();
    void StartZoomRoutine(engine::Routine routine);

    engine::Handle<engine::Camera> cam_;
    std::vector<engine::Vec3> dragCameraMoveVector_;
    bool isSmoothingEnabled_ = true;
    float screenRatio_ = 1;
    float screenRatioReciprocal_ = 1;
    engine::Vec2 camPosMin_, camPosMax_;
    bool isPinching_ = false;
    bool isDragging_ = false;
    engine::RoutineHandle zoomRoutine_;
    struct Subscriptions {
        uint64_t click = 0, dragStart = 0, dragUpdate = 0, dragStop = 0, fingerDown = 0,
                 fingerUp = 0, pinchStart = 0, pinchUpdate = 0, pinchStop = 0;
    } subs_;
};
