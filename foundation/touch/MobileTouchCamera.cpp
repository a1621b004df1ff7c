/*
 * Pans, zooms and glides an orthographic camera over a bounded 2D scene. OnCreate finds the camera
 * and works out the limits, then OnStart subscribes to the touch controller. The gesture handlers
 * mostly record targets and start values; OnLateUpdate applies them, in the order pinch, follow or
 * glide, edge spring, desktop input, zoom spring. OnFixedUpdate slows the glide. The pan limits
 * camPosMin_ and camPosMax_ depend on the zoom, so SetCamZoom recomputes them whenever it changes
 * the size.
 */
#include "foundation/touch/MobileTouchCamera.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/physics2d/Picking2D.h"
#include "foundation/touch/CameraFBL.h"
#include "foundation/touch/TouchInputController.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kCameraDepth = -50;
constexpr float kDesktopZoomFactor = 15;
constexpr float kKeypadZoomStep = 0.05f;
constexpr float kDigitZoomSeconds = 0.3f;
// The smallest positive float: lengths compared with it count as still only when they are
// practically zero.
constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();

// Lower bound first: a range that came out inverted yields its lower end
// for values below it and its upper end otherwise, never undefined.
float Clamp(float v, float lo, float hi) {
    // With lo 5 and hi 2, a value of 3 gives 5 and a value of 6 gives 2.
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

float SqrLength(Vec3 v) {
    return Vec3::Dot(v, v);
}

// The shortest text that reads back as the same float ("12", "4.5").
std::string FloatText(float v) {
    // The shortest form of a float fits easily in 32 characters, so the error code is not checked.
    // to_chars writes no terminator, hence the explicit end pointer.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Ease in and out over 0..1.
float SineEase(float t) {
    // Maps 0 to 0, 0.25 to about 0.15, 0.5 to 0.5 and 1 to 1, so a zoom starts and ends slowly.
    return 0.5f * std::sin(engine::kPi * t - engine::kPi / 2) + 0.5f;
}

}  // namespace

// A CameraFBL beside this component overrides camZoomMin and camZoomMax in OnCreate, whatever is
// registered here.
void MobileTouchCamera::Describe(engine::Fields<MobileTouchCamera>& f) {
    f.Field("cameraAxes", &MobileTouchCamera::cameraAxes);
    f.Field("perspectiveZoomMode", &MobileTouchCamera::perspectiveZoomMode);
    f.Field("camZoomMin", &MobileTouchCamera::camZoomMin);
    f.Field("camZoomMax", &MobileTouchCamera::camZoomMax);
    f.Field("camOverzoomMargin", &MobileTouchCamera::camOverzoomMargin);
    f.Field("camOverdragMargin", &MobileTouchCamera::camOverdragMargin);
    f.Field("boundaryMin", &MobileTouchCamera::boundaryMin);
    f.Field("boundaryMax", &MobileTouchCamera::boundaryMax);
    f.Field("camFollowFactor", &MobileTouchCamera::camFollowFactor);
    f.Field("autoScrollDampMode", &MobileTouchCamera::autoScrollDampMode);
    f.Field("autoScrollDamp", &MobileTouchCamera::autoScrollDamp);
    f.Field("autoScrollDampCurve", &MobileTouchCamera::autoScrollDampCurve);
    f.Field("groundLevelOffset", &MobileTouchCamera::groundLevelOffset);
    f.Field("enableRotation", &MobileTouchCamera::enableRotation);
    f.Field("enableTilt", &MobileTouchCamera::enableTilt);
    f.Field("tiltAngleMin", &MobileTouchCamera::tiltAngleMin);
    f.Field("tiltAngleMax", &MobileTouchCamera::tiltAngleMax);
    f.Field("enableZoomTilt", &MobileTouchCamera::enableZoomTilt);
    f.Field("zoomTiltAngleMin", &MobileTouchCamera::zoomTiltAngleMin);
    f.Field("zoomTiltAngleMax", &MobileTouchCamera::zoomTiltAngleMax);
    f.Field("expertModeEnabled", &MobileTouchCamera::expertModeEnabled);
    f.Field("zoomBackSpringFactor", &MobileTouchCamera::zoomBackSpringFactor);
    f.Field("dragBackSpringFactor", &MobileTouchCamera::dragBackSpringFactor);
    f.Field("autoScrollVelocityMax", &MobileTouchCamera::autoScrollVelocityMax);
    f.Field("dampFactorTimeMultiplier", &MobileTouchCamera::dampFactorTimeMultiplier);
    f.Field("isPinchModeExclusive", &MobileTouchCamera::isPinchModeExclusive);
    f.Field("customZoomSensitivity", &MobileTouchCamera::customZoomSensitivity);
    f.Field("cameraTransform", &MobileTouchCamera::cameraTransform);
    f.Field("mouseScrollFactor", &MobileTouchCamera::mouseScrollFactor);
}

// ---- placement -----------------------------------------------------------------

Vec3 MobileTouchCamera::Position() const {
    return CachedTransform()->Position();
}

// Writes the position as given; keeping it inside the pan limits is the caller's job.
void MobileTouchCamera::SetPosition(Vec3 p) {
    CachedTransform()->SetPosition(p);
}

float MobileTouchCamera::CamZoom() const {
    engine::Camera* c = Cam();
    return c ? c->orthographicSize : 0;
}

// The size is written first because ComputeCamBoundaries casts rays through the camera and must
// see the new view. The zoom is not clamped here, and the position is left for the caller or the
// next OnLateUpdate to bring inside the new limits.
void MobileTouchCamera::SetCamZoom(float zoom) {
    engine::Camera* c = Cam();
    if (!c) return;
    c->orthographicSize = zoom;
    ComputeCamBoundaries();
}

bool MobileTouchCamera::IsAutoScrolling() const {
    return SqrLength(cameraScrollVelocity) > kSmallestFloat;
}

// Takes start size, closest and widest zoom in that order. The size goes straight to the camera,
// so the pan limits stay as they were until ComputeCamBoundaries runs again, as it does later in
// OnCreate.
void MobileTouchCamera::SetCameraSizeAndBorder(std::tuple<float, float, float> sizeMinMax) {
    if (engine::Camera* c = Cam()) c->orthographicSize = std::get<0>(sizeMinMax);
    camZoomMin = std::get<1>(sizeMinMax);
    camZoomMax = std::get<2>(sizeMinMax);
}

// Gives 0 at the closest zoom and 1 at the widest: with limits 5 and 11, a size of 8 gives 0.5.
// Equal limits give 0 instead of a division by zero.
float MobileTouchCamera::GetCamSizeToScopeValue() const {
    float range = camZoomMax - camZoomMin;
    if (engine::Approximately(range, 0)) return 0;
    return Clamp((CamZoom() - camZoomMin) / range, 0, 1);
}

// A position exactly on a limit already counts as being at the boundary.
bool MobileTouchCamera::GetIsBoundaryPosition(Vec3 p) const {
    return p.x <= camPosMin_.x || p.x >= camPosMax_.x || p.y <= camPosMin_.y || p.y >= camPosMax_.y;
}

Vec3 MobileTouchCamera::GetIntersectionPoint(const engine::Ray& ray) const {
    float enter = 0;
    if (!refPlaneXY.Raycast(ray, enter))
        engine::Log::Error(
            "Failed to compute intersection between camera ray and reference plane. Make sure "
            "the camera Axes are set up correctly.");
    return ray.origin + ray.direction * enter;
}

// Without a camera the origin comes back, so a drag vector taken from two such calls is zero.
Vec3 MobileTouchCamera::WorldUnder(Vec3 screen) const {
    engine::Camera* c = Cam();
    if (!c) return {};
    return GetIntersectionPoint(c->ScreenPointToRay(screen.XY()));
}

// Derives how far the camera may move so that the view stays inside the boundary. It must run
// again whenever the size, the screen or the boundary changes.
void MobileTouchCamera::ComputeCamBoundaries() {
    engine::Camera* c = Cam();
    if (!c) return;
    float w = static_cast<float>(engine::Screen::Width());
    float h = static_cast<float>(engine::Screen::Height());
    // Starts inverted so that the first point sets both corners. The middles of the four screen
    // edges are enough to find how far the view reaches each way.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 s : {Vec2{w, h * 0.5f}, Vec2{0, h * 0.5f}, Vec2{w * 0.5f, h}, Vec2{w * 0.5f, 0}}) {
        Vec3 p = GetIntersectionPoint(c->ScreenPointToRay(s));
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    engine::Node* n = CachedTransform();
    Vec2 centre = GetIntersectionPoint({n->Position(), n->Forward()}).XY();
    // Each limit is the boundary moved in by the view's reach on that side. For a camera looking
    // straight on with size 10 and aspect 0.5, the view reaches 5 sideways and 10 up and down, so
    // a boundary of -20..20 leaves x in -15..15 and y in -10..10.
    camPosMin_ = boundaryMin + (centre - lo);
    camPosMax_ = boundaryMax - (hi - centre);
    // A boundary narrower than the view plus both edge bands pins the
    // camera to its midpoint, give or take the band.
    if (camPosMax_.x - camPosMin_.x < 2 * camOverdragMargin) {
        // This also repairs limits that came out crossed: 3 and -1 with a margin of 3 become -2
        // and 4, around the midpoint 1.
        float mid = (camPosMin_.x + camPosMax_.x) * 0.5f;
        camPosMin_.x = mid - camOverdragMargin;
        camPosMax_.x = mid + camOverdragMargin;
    }
    if (camPosMax_.y - camPosMin_.y < 2 * camOverdragMargin) {
        float mid = (camPosMin_.y + camPosMax_.y) * 0.5f;
        camPosMin_.y = mid - camOverdragMargin;
        camPosMax_.y = mid + camOverdragMargin;
    }
}

// With the margin the result also keeps out of the edge band that the spring in OnLateUpdate
// pushes against. z passes through unchanged.
Vec3 MobileTouchCamera::GetClampToBoundaries(Vec3 p, bool includeSpringBackMargin) const {
    float m = includeSpringBackMargin ? camOverdragMargin : 0;
    p.x = Clamp(p.x, camPosMin_.x + m, camPosMax_.x - m);
    p.y = Clamp(p.y, camPosMin_.y + m, camPosMax_.y - m);
    return p;
}

void MobileTouchCamera::MoveCamTo(Vec3 pos) {
    // Callers pass scene points; the camera keeps its own depth in front of them.
    pos.z = Position().z;
    SetPosition(GetClampToBoundaries(pos, false));
    // Drops any glide so that it does not carry the camera off the spot. A position inside the
    // edge band is accepted here, but OnLateUpdate springs it back out over the next frames.
    cameraScrollVelocity = {};
}

// ---- lifecycle -----------------------------------------------------------------

void MobileTouchCamera::OnCreate() {
    // Comes first because every position read or write below goes through CachedTransform.
    if (engine::Node* t = cameraTransform.Get()) SetCachedTransform(t);
    engine::Node* node = CachedTransform();
    cam_ = node->GetComponent<engine::Camera>();
    if (!cam_) cam_ = GetComponent<engine::Camera>();
    // The zoom range has to be in place before the pan limits and the min/max check further down
    // use it.
    if (CameraFBL* fbl = GetComponent<CameraFBL>()) SetCameraSizeAndBorder(fbl->SetCamera());

    Vec3 local = node->LocalPosition();
    node->SetLocalPosition({local.x, local.y, kCameraDepth});
    isSmoothingEnabled_ = true;
    touchInputController = GetComponent<TouchInputController>();
    dragStartCamPos = {};
    cameraScrollVelocity = {};
    timeRealDragStop = 0;
    pinchStartCamZoomSize = 0;
    isPinching_ = false;
    isDragging_ = false;
    dragCameraMoveVector_.clear();
    // The XY plane at z = groundLevelOffset, the XZ plane at y = groundLevelOffset.
    refPlaneXY = {{0, 0, -1}, -groundLevelOffset};
    refPlaneXZ = {{0, 1, 0}, groundLevelOffset};

    float w = static_cast<float>(engine::Screen::Width());
    float h = static_cast<float>(engine::Screen::Height());
    screenRatio_ = w / h;
    screenRatioReciprocal_ = h / w;
    // The largest size at which the view is no wider than the boundary; boundaryLimitY is the same
    // for height. On a 720 x 1280 screen a boundary 18 wide and 24 high gives 16 and 12, and the
    // smaller one governs the zoom.
    wideScreenScaleMax = screenRatioReciprocal_ * (boundaryMax.x - boundaryMin.x) * 0.5f;
    boundaryLimitY = (boundaryMax.y - boundaryMin.y) * 0.5f;

    ComputeCamBoundaries();

    // The zoom clamps and interpolations expect min <= max. CameraFBL can give the reverse on wide
    // screens: an aspect of 1.2 makes 16 - 12 = 4 against a closest zoom of 5, which ends up as
    // 4..5.
    if (camZoomMax < camZoomMin) {
        engine::Log::Warning("The defined max camera zoom (" + FloatText(camZoomMax) +
                             ") is smaller than the defined min (" + FloatText(camZoomMin) +
                             "). Automatically switching the values.");
        std::swap(camZoomMin, camZoomMax);
    }

    Vec3 forward = node->Forward();
    // This check and the next only log; cameraAxes stays as authored and setup goes on.
    if (engine::Approximately(forward.y, -1) && cameraAxes != CameraPlaneAxes::XZ_TOP_DOWN)
        engine::Log::Error(
            "Camera is pointing down but the cameraAxes is not set to TOP_DOWN. Make sure to set "
            "the cameraAxes variable properly.");
    if (engine::Approximately(forward.z, 1) && cameraAxes != CameraPlaneAxes::XY_2D_SIDESCROLL)
        engine::Log::Error(
            "Camera is pointing sidewards but the cameraAxes is not set to 2D_SIDESCROLL. Make "
            "sure to set the cameraAxes variable properly.");
}

// Keeps the token of each subscription in subs_ so OnDestroy can take back exactly these handlers.
// Without a controller the camera still runs, only without touch gestures.
void MobileTouchCamera::OnStart() {
    if (TouchInputController* in = touchInputController.Get()) {
        subs_.click = in->OnInputClick.Add(
            [this](Vec3 p, bool d, bool l) { InputControllerOnInputClick(p, d, l); });
        subs_.dragStart =
            in->OnDragStart.Add([this](Vec3 p, bool l) { InputControllerOnDragStart(p, l); });
        subs_.dragUpdate = in->OnDragUpdate.Add(
            [this](Vec3 s, Vec3 c, Vec3 o) { InputControllerOnDragUpdate(s, c, o); });
        subs_.dragStop =
            in->OnDragStop.Add([this](Vec3 p, Vec3 m) { InputControllerOnDragStop(p, m); });
        subs_.fingerDown = in->OnFingerDown.Add([this](Vec3 p) { InputControllerOnFingerDown(p); });
        subs_.fingerUp = in->OnFingerUp.Add([this] { InputControllerOnFingerUp(); });
        subs_.pinchStart =
            in->OnPinchStart.Add([this](Vec3 c, float d) { InputControllerOnPinchStart(c, d); });
        subs_.pinchUpdate = in->OnPinchUpdateExtended.Add(
            [this](const PinchUpdateData& d) { InputControllerOnPinchUpdate(d); });
        subs_.pinchStop = in->OnPinchStop.Add([this] { InputControllerOnPinchStop(); });
    }
    isStarted = true;
    StartRoutine(BoundariesNextFrame());
}

// Measures again a frame after the start, so a size, position or screen that changed during that
// frame is reflected in the limits.
engine::Routine MobileTouchCamera::BoundariesNextFrame() {
    co_await engine::WaitFrame{};
    ComputeCamBoundaries();
    screenRatio_ =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

// The handlers capture this, so they must be gone before the object is. Before OnStart there is
// nothing to remove, and the controller may already have been destroyed.
void MobileTouchCamera::OnDestroy() {
    if (!isStarted) return;
    TouchInputController* in = touchInputController.Get();
    if (!in) return;
    in->OnInputClick.Remove(subs_.click);
    in->OnDragStart.Remove(subs_.dragStart);
    in->OnDragUpdate.Remove(subs_.dragUpdate);
    in->OnDragStop.Remove(subs_.dragStop);
    in->OnFingerDown.Remove(subs_.fingerDown);
    in->OnFingerUp.Remove(subs_.fingerUp);
    in->OnPinchStart.Remove(subs_.pinchStart);
    in->OnPinchUpdateExtended.Remove(subs_.pinchUpdate);
    in->OnPinchStop.Remove(subs_.pinchStop);
}

// ---- gestures ------------------------------------------------------------------

void MobileTouchCamera::InputControllerOnFingerDown(Vec3 pos) {
    (void)pos;
    cameraScrollVelocity = {};  // a touch stops the glide
}

void MobileTouchCamera::InputControllerOnFingerUp() {
    // While this flag is set, drag starts and updates leave the camera alone; lifting the finger
    // gives the drag back to the scene.
    isDraggingSceneObject = false;
}

void MobileTouchCamera::InputControllerOnDragStart(Vec3 dragPosStart, bool isLongTap) {
    (void)dragPosStart;
    (void)isLongTap;
    if (isDraggingSceneObject) return;
    cameraScrollVelocity = {};
    // Stays fixed for the whole drag: each update computes its target from this position, so
    // errors do not add up.
    dragStartCamPos = Position();
    isDragging_ = true;
    dragCameraMoveVector_.clear();
    // OnLateUpdate follows the target as soon as isDragging_ is set, even before the first update;
    // a target left from an earlier gesture would pull the camera away.
    targetPositionClamped = Position();
}

void MobileTouchCamera::InputControllerOnDragUpdate(Vec3 dragPosStart, Vec3 dragPosCurrent,
                                                    Vec3 correctionOffset) {
    if (isDraggingSceneObject) {
        // An object can claim a drag that is already under way; clearing the flag stops the camera
        // from following.
        isDragging_ = false;
        return;
    }
    // The scene point under the finger stays under the finger.
    Vec3 dragVector = WorldUnder(dragPosCurrent + correctionOffset) - WorldUnder(dragPosStart);
    // The camera moves against the finger: dragging the scene 2 units right puts the target 2
    // units left of the start.
    targetPositionClamped = GetClampToBoundaries(dragStartCamPos - dragVector, false);
}

void MobileTouchCamera::InputControllerOnDragStop(Vec3 dragStopPos, Vec3 dragFinalMomentum) {
    (void)dragStopPos;
    (void)dragFinalMomentum;  // the camera's own samples give the glide
    if (!isDraggingSceneObject) {
        Vec3 v;
        if (!dragCameraMoveVector_.empty()) {
            // The glide starts at the average of the recent samples, capped in length with its
            // direction kept. Samples of 3 and 5 along x give 4, or 2 if autoScrollVelocityMax is
            // 2.
            for (const Vec3& s : dragCameraMoveVector_) v += s;
            v = v / static_cast<float>(dragCameraMoveVector_.size());
        }
        if (v.Length() >= autoScrollVelocityMax) v = v.Normalized() * autoScrollVelocityMax;
        cameraScrollVelocity = v;
        // OnFixedUpdate measures its damping ramp from this moment.
        timeRealDragStop = engine::Time::RealtimeSinceStartup();
        dragCameraMoveVector_.clear();
    }
    isDragging_ = false;
}

// Records the size, finger distance and world point that OnLateUpdate measures the whole pinch
// against.
void MobileTouchCamera::InputControllerOnPinchStart(Vec3 pinchCenter, float pinchDistance) {
    pinchStartCamZoomSize = CamZoom();
    pinchStartIntersectionCenter = WorldUnder(pinchCenter);
    // The smoothed values start equal to the raw ones, so the first frames do not ease in from an
    // earlier pinch.
    pinchCenterCurrent = pinchCenterCurrentLerp = pinchCenter;
    pinchDistanceCurrent = pinchDistanceStart = pinchDistanceCurrentLerp = pinchDistance;
    targetPositionClamped = Position();
    isPinchTiltMode = false;
    isPinching_ = true;
    isTiltModeEvaluated = true;  // tilt is off: every pinch zooms at once
}

// Only stores the input; OnLateUpdate applies the latest values once per frame.
void MobileTouchCamera::InputControllerOnPinchUpdate(const PinchUpdateData& data) {
    pinchCenterCurrent = data.pinchCenter;
    pinchDistanceCurrent = data.pinchDistance;
}

void MobileTouchCamera::InputControllerOnPinchStop() {
    isPinching_ = false;
    // Samples taken during the pinch must not count in the glide of a drag that follows.
    dragCameraMoveVector_.clear();
    isPinchTiltMode = false;
    isTiltModeEvaluated = false;
}

void MobileTouchCamera::InputControllerOnInputClick(Vec3 clickPosition, bool isDoubleClick,
                                                    bool isLongTap) {
    if (isLongTap) return;
    // With no listeners the physics query is skipped.
    if (OnPickItem2D.Empty() && OnPickItem2DDoubleClick.Empty()) return;
    engine::Camera* c = Cam();
    if (!c) return;
    engine::Ray ray = c->ScreenPointToRay(clickPosition.XY());
    // For an orthographic camera looking along z, the ray's origin already has the x and y of the
    // clicked point.
    engine::Collider2D* hit = engine::Picking2D::TopAt(ray.origin.XY());
    if (!hit) return;
    OnPickItem2D.Invoke(hit);
    // A double click raises both events, the single pick first.
    if (isDoubleClick) OnPickItem2DDoubleClick.Invoke(hit);
}

// ---- per frame -----------------------------------------------------------------

void MobileTouchCamera::ReportPosition() {
    if (!layerOffsetXAction && !layerOffsetYAction) return;
    Vec3 p = Position();
    float zoom = CamZoom();
    if (layerOffsetXAction) {
        // The distance the view can travel sideways: boundary width less view width. With a
        // boundary of -20..20, size 10 and aspect 0.5 it is 30, so x = -15 reports 0, x = 0
        // reports 0.5 and x = 15 reports 1. A zero span reports 0 to avoid the division.
        float span = (boundaryMax.x - boundaryMin.x) - 2 * zoom * screenRatio_;
        float v = engine::Approximately(span, 0)
                      ? 0
                      : ((p.x - boundaryMin.x) - zoom * screenRatio_) / span;
        layerOffsetXAction(Clamp(v, 0, 1));
    }
    if (layerOffsetYAction) {
        // The view is 2 * zoom high whatever the aspect, so no ratio is needed here.
        float span = (boundaryMax.y - boundaryMin.y) - 2 * zoom;
        layerOffsetYAction(engine::Approximately(span, 0) ? 0
                                                          : ((p.y - boundaryMin.y) - zoom) / span);
    }
}

void MobileTouchCamera::OnLateUpdate() {
    if (!Cam()) return;
    const float dt = engine::Time::DeltaTime();

    // Pinch: zoom about the pinch centre.
    if (isPinching_ && isTiltModeEvaluated) {
        if (isSmoothingEnabled_) {
            // The share of the remaining way covered this frame: 0.02 s with a factor of 15 covers
            // 0.3 of it. The clamp stops a long frame from overshooting.
            float t = Clamp(dt * camFollowFactor, 0, 1);
            pinchDistanceCurrentLerp =
                engine::Lerp(pinchDistanceCurrentLerp, pinchDistanceCurrent, t);
            pinchCenterCurrentLerp = Vec3::Lerp(pinchCenterCurrentLerp, pinchCenterCurrent, t);
        } else {
            pinchDistanceCurrentLerp = pinchDistanceCurrent;
            pinchCenterCurrentLerp = pinchCenterCurrent;
        }
        // Sensitivity scales the change in finger distance, not the distance itself. The floor
        // keeps the divisor positive when a strong sensitivity would take it to zero or below.
        float d = std::max(pinchDistanceStart + (pinchDistanceCurrentLerp - pinchDistanceStart) *
                                                    customZoomSensitivity,
                           0.0001f);
        // Spreading the fingers shrinks the size and so zooms in: size 10 with a distance going
        // from 200 to 400 gives 5. The pinch may pass camZoomMax by the overzoom margin and is
        // sprung back after it ends.
        float zoom = Clamp(pinchStartCamZoomSize * pinchDistanceStart / d, camZoomMin,
                           camZoomMax + camOverzoomMargin);
        // The second clamp keeps the view from outgrowing the boundary: limits of 16 and 12 with a
        // margin of 1 allow at most 10.
        zoom = Clamp(zoom, camZoomMin,
                     std::min(wideScreenScaleMax, boundaryLimitY) - 2 * camOverzoomMargin);
        // The zoom must change before the centre is looked up below, since both that lookup and
        // the position clamp depend on the new size.
        SetCamZoom(zoom);
        if (cameSizeScopeValueChanged) cameSizeScopeValueChanged(GetCamSizeToScopeValue());
        ReportPosition();
        // The world point that was under the fingers stays under their centre.
        Vec3 delta = WorldUnder(pinchCenterCurrentLerp) - pinchStartIntersectionCenter;
        // Shifting the camera back by the drift puts the original point under the fingers again,
        // as far as the pan limits allow.
        targetPositionClamped = GetClampToBoundaries(Position() - delta, false);
        SetPosition(targetPositionClamped);
    }

    // Position: follow the gesture, else glide and spring out of the edge band.
    Vec3 pos = Position();
    if (isDragging_ || isPinching_) {
        Vec3 old = pos;
        pos = isSmoothingEnabled_
                  ? Vec3::Lerp(pos, targetPositionClamped, Clamp(dt * camFollowFactor, 0, 1))
                  : targetPositionClamped;
        SetPosition(pos);
        // A paused frame (time scale 0) moves nothing and has no velocity.
        if (dt > 0) {
            // Old minus new, so the velocity points against the camera's own motion: going from x
            // = 10 to 9 in 0.02 s stores 50. The glide below therefore subtracts it to keep moving
            // the same way.
            dragCameraMoveVector_.push_back((old - pos) / dt);
            // Drops the oldest sample, so only the last momentumSamplesCount frames shape the
            // glide.
            if (dragCameraMoveVector_.size() > static_cast<size_t>(momentumSamplesCount))
                dragCameraMoveVector_.erase(dragCameraMoveVector_.begin());
        }
        ReportPosition();
    }
    Vec3 p = pos;
    p.x -= cameraScrollVelocity.x * dt;
    p.y -= cameraScrollVelocity.y * dt;
    if (!isDragging_ && !isPinching_) {
        // The spring is the way back to the inner edge of the band, and the glide stops on that
        // axis only. With a limit of 15 and a band of 2, x = 14 gives -1, of which dt *
        // dragBackSpringFactor is covered this frame.
        Vec3 spring;
        if (p.x < camPosMin_.x + camOverdragMargin) {
            spring.x = (camPosMin_.x + camOverdragMargin) - p.x;
            cameraScrollVelocity.x = 0;
        } else if (p.x > camPosMax_.x - camOverdragMargin) {
            spring.x = (camPosMax_.x - camOverdragMargin) - p.x;
            cameraScrollVelocity.x = 0;
        }
        if (p.y < camPosMin_.y + camOverdragMargin) {
            spring.y = (camPosMin_.y + camOverdragMargin) - p.y;
            cameraScrollVelocity.y = 0;
        } else if (p.y > camPosMax_.y - camOverdragMargin) {
            spring.y = (camPosMax_.y - camOverdragMargin) - p.y;
            cameraScrollVelocity.y = 0;
        }
        if (spring.Length() > kSmallestFloat) p += spring * (dt * dragBackSpringFactor);
    }
    // The hard limit applies during gestures too, when the spring is off.
    SetPosition(GetClampToBoundaries(p, false));

    DesktopControls();

    // Zoom spring back into [camZoomMin, camZoomMax].
    if (!isPinching_ && !isDragging_) {
        float zoom = CamZoom();
        // Signed, so one formula serves both sides: with limits 5..11 and a step of 0.25, size 12
        // goes to 11.75 and size 4 goes to 4.25.
        float overshoot = 0;
        if (zoom > camZoomMax)
            overshoot = zoom - camZoomMax;
        else if (zoom < camZoomMin)
            overshoot = zoom - camZoomMin;
        if (!engine::Approximately(overshoot, 0))
            SetCamZoom(zoom - engine::Lerp(0, overshoot, Clamp(zoomBackSpringFactor * dt, 0, 1)));
    }
}

void MobileTouchCamera::OnFixedUpdate() {
    float sq = SqrLength(cameraScrollVelocity);
    if (sq <= kSmallestFloat) return;
    const float h = engine::Time::DeltaTime();  // the fixed step here
    // Full damping 1 / dampFactorTimeMultiplier seconds of real time after release.
    float ramp = Clamp(static_cast<float>(engine::Time::RealtimeSinceStartup() - timeRealDragStop) *
                           dampFactorTimeMultiplier,
                       0, 1);
    // Feeds the damping curve, which is read at 0 when gliding at autoScrollVelocityMax and near 1
    // when almost stopped.
    float speed = std::sqrt(sq);
    Vec3 damp = cameraScrollVelocity.Normalized() *
                (ramp * autoScrollDamp * h *
                 autoScrollDampCurve.Evaluate(1 - speed / autoScrollVelocityMax));
    // A damping step as long as the velocity would turn the glide around, so it ends instead:
    // speed 3 less 4 becomes 0, not -1.
    if (SqrLength(damp) >= sq)
        cameraScrollVelocity = {};
    else
        cameraScrollVelocity -= damp;
}

// ---- desktop -------------------------------------------------------------------

float MobileTouchCamera::DesktopZoom(float amount) {
    // A positive amount zooms in. The return value is the change left after the clamps: size 6
    // with an amount of 3 and a minimum of 5 ends at 5 and returns 1.
    float zoom = CamZoom();
    float next = Clamp(zoom - amount, camZoomMin, camZoomMax - camOverzoomMargin);
    next = Clamp(next, camZoomMin,
                 std::min(wideScreenScaleMax, boundaryLimitY) - 2 * camOverzoomMargin);
    SetCamZoom(next);
    return zoom - next;
}

void MobileTouchCamera::DesktopControls() {
    // The wheel and keys stand in for the pinch, which a panel holding the
    // input or a shown mini-game switches off.
    if (TouchInputController* in = touchInputController.Get())
        if (in->IsInputTcArea() || in->IsOnlyClick()) return;
    engine::InputState& input = engine::InputState::Get();

    float wheel = input.Axis("Mouse ScrollWheel") * mouseScrollFactor;
    if (!engine::Approximately(wheel, 0)) {
        // Zoom about the point under the mouse.
        Vec2 mouse = input.MousePosition();
        // Must be read before the zoom changes, while the mouse still covers the point to keep.
        Vec3 focus = WorldUnder({mouse.x, mouse.y, 0});
        float before = CamZoom();
        float change = DesktopZoom(wheel * kDesktopZoomFactor);
        if (before > 0 && change != 0) {
            Vec3 p = Position();
            // Moving by the same share as the size keeps the point under the mouse. From size 10
            // to 8 the share is 0.2: a point 5 away ends 4 away, and 4 / 8 equals 5 / 10. Zooming
            // out makes the share negative and moves away.
            float k = change / before;
            p.x += (focus.x - p.x) * k;
            p.y += (focus.y - p.y) * k;
            SetPosition(GetClampToBoundaries(p, false));
        }
    }

    using engine::Key;
    bool modifier = input.KeyHeld(Key::LeftCtrl) || input.KeyHeld(Key::RightCtrl) ||
                    input.KeyHeld(Key::LeftAlt) || input.KeyHeld(Key::RightAlt);
    // Applies on every frame the keys are held, 0.05 * 15 = 0.75 size units each time.
    if (modifier && input.KeyHeld(Key::KeypadPlus))
        DesktopZoom(kKeypadZoomStep * kDesktopZoomFactor);
    if (modifier && input.KeyHeld(Key::KeypadMinus))
        DesktopZoom(-kKeypadZoomStep * kDesktopZoomFactor);

    // The closest, middle and widest zoom: 5, 8 and 11 for limits 5..11.
    const std::pair<Key, float> digits[] = {
        {Key::Digit1, 0}, {Key::Digit2, 0.5f}, {Key::Digit3, 1}};
    for (auto [key, t] : digits)
        if (input.KeyPressed(key))
            StartZoomRoutine(
                ZoomRoutine(engine::Lerp(camZoomMin, camZoomMax, t), kDigitZoomSeconds));
}

// ---- zoom routines -------------------------------------------------------------

void MobileTouchCamera::ScaleCameTo(float value, float duration) {
    // The value is a share of the zoom range, as GetCamSizeToScopeValue reports it: 0.5 between 5
    // and 11 aims at 8.
    StartZoomRoutine(
        ZoomRoutine(engine::Lerp(camZoomMin, camZoomMax, Clamp(value, 0, 1)), duration));
}

void MobileTouchCamera::ZoomAndMoveTo(float zoom, Vec3 position, float duration) {
    // Here the zoom is a camera size, not a share, and it is not clamped; OnLateUpdate springs a
    // size outside the zoom limits back.
    StartZoomRoutine(ZoomAndMoveRoutine(zoom, position, duration));
}

void MobileTouchCamera::StartZoomRoutine(engine::Routine routine) {
    // The later zoom wins: two routines writing the zoom would fight.
    if (zoomRoutine_.IsRunning()) StopRoutine(zoomRoutine_);
    zoomRoutine_ = StartRoutine(std::move(routine));
}

// Zooms run on unscaled time: a zoom asked for while the scene is paused
// (time scale 0) still ends, at its target.
engine::Routine MobileTouchCamera::ZoomRoutine(float target, float duration) {
    if (engine::Approximately(target, CamZoom())) co_return;
    // Starts from the current size, so a zoom that replaces a running one carries on from where
    // that one stopped.
    const float start = CamZoom();
    const double t0 = engine::Time::UnscaledTime();
    // A duration of 0 or less skips the loop, and with it the division, and goes straight to the
    // target.
    while (engine::Time::UnscaledTime() < t0 + duration) {
        float e = static_cast<float>((engine::Time::UnscaledTime() - t0) / duration);
        SetCamZoom(engine::Lerp(start, target, SineEase(e)));
        co_await engine::WaitFrame{};
    }
    // The last pass of the loop falls short of the full duration, so the exact target is set here.
    SetCamZoom(target);
}

engine::Routine MobileTouchCamera::ZoomAndMoveRoutine(float zoom, Vec3 position, float duration) {
    const float startZoom = CamZoom();
    const Vec3 startPos = Position();
    const double t0 = engine::Time::UnscaledTime();
    while (engine::Time::UnscaledTime() < t0 + duration) {
        float e = SineEase(static_cast<float>((engine::Time::UnscaledTime() - t0) / duration));
        SetCamZoom(engine::Lerp(startZoom, zoom, e));
        // Follows SetCamZoom so that the clamp uses the pan limits of this frame's size.
        SetPosition(GetClampToBoundaries(Vec3::Lerp(startPos, position, e), false));
        co_await engine::WaitFrame{};
    }
    // Same order as in the loop: the final position is clamped against the limits of the final
    // zoom.
    SetCamZoom(zoom);
    SetPosition(GetClampToBoundaries(position, false));
}

QV_COMPONENT(MobileTouchCamera);
