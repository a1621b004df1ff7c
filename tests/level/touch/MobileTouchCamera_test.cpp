#include "foundation/touch/MobileTouchCamera.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/script/ScriptRunner.h"
#include "foundation/touch/CameraFBL.h"
#include "tests/level/touch/TouchTestRig.h"

namespace {

namespace sb = qvtest::scene;

using engine::Vec2;
using engine::Vec3;

using touchtest::Bounds;

const engine::JsonValue kWide = Bounds(-100, -100, 100, 100);
const engine::JsonValue kRoom = Bounds(-20, -20, 20, 20);

class MobileTouchCameraTest : public touchtest::TouchRig {};

TEST_F(MobileTouchCameraTest, ADragKeepsTheScenePointUnderTheFingerAndStopsAtTheBoundary) {
    Build(kRoom);
    // Zoom 8 on 720x1280: the view is 9 x 16, so the centre may range over
    // x -15.5..15.5 and y -12..12, and rests 5 inside that.
    EXPECT_EQ(camera_->CamPosMin(), Vec2(-15.5f, -12));
    EXPECT_EQ(camera_->CamPosMax(), Vec2(15.5f, 12));
    Vec2 grabbed = WorldAt({360, 640});
    Drag({360, 640}, {520, 560}, 10, 60, false);
    Vec2 under = WorldAt({520, 560});
    EXPECT_NEAR(under.x, grabbed.x, 1e-3);
    EXPECT_NEAR(under.y, grabbed.y, 1e-3);
    EXPECT_NEAR(CamPos().x, -2, 1e-3);
    EXPECT_NEAR(CamPos().y, 1, 1e-3);

    // On far past the left end: the camera stops at it, never beyond.
    float lowest = CamPos().x;
    for (int i = 1; i <= 20; ++i) {
        In().Move(0, {520 + 120.0f * i, 560});
        StepFrames(1);
        lowest = std::min(lowest, CamPos().x);
    }
    StepFrames(60);
    EXPECT_NEAR(CamPos().x, -15.5f, 1e-3);
    EXPECT_GE(lowest, -15.5f);

    // Let go inside the edge band: it springs back out of the band, no glide.
    In().Release(0);
    StepFrames(1);
    EXPECT_FALSE(camera_->IsAutoScrolling());
    for (int i = 0; i < 180; ++i) {
        StepFrames(1);
        EXPECT_GE(CamPos().x, -15.5f);
        EXPECT_LE(CamPos().x, -10.5f + 1e-4);
    }
    EXPECT_NEAR(CamPos().x, -10.5f, 1e-3);
    EXPECT_NEAR(CamPos().y, 1, 1e-3) << "inside the band on y: no spring";
}

TEST_F(MobileTouchCameraTest, AReleaseGlidesSlowingToAStopAndATouchStopsItAtOnce) {
    Build(kWide);
    Drag({600, 640}, {280, 640}, 8);  // the camera follows to the right at 30 units/s
    ASSERT_TRUE(camera_->IsAutoScrolling());
    EXPECT_LT(camera_->cameraScrollVelocity.x, -15) << "stored against the direction of travel";
    EXPECT_EQ(camera_->cameraScrollVelocity.y, 0);
    float released = CamPos().x;
    float speed = -camera_->cameraScrollVelocity.x;
    int frames = 0;
    while (camera_->IsAutoScrolling() && frames < 600) {
        StepFrames(1);
        ++frames;
        EXPECT_LE(-camera_->cameraScrollVelocity.x, speed) << "frame " << frames;
        speed = -camera_->cameraScrollVelocity.x;
    }
    EXPECT_LT(frames, 180) << "stopped within 3 s";
    EXPECT_GT(CamPos().x - released, 2) << "and glided on meanwhile";

    Drag({600, 640}, {280, 640}, 8);
    ASSERT_TRUE(camera_->IsAutoScrolling());
    StepFrames(5);
    In().Press(0, {100, 100});
    StepFrames(1);
    EXPECT_FALSE(camera_->IsAutoScrolling());
    float held = CamPos().x;
    StepFrames(10);
    EXPECT_EQ(CamPos().x, held);
}

TEST_F(MobileTouchCameraTest, MomentumIsDampedAtEachFixedStepByTheCurveAndTheRamp) {
    Build(kWide);
    // One fixed step of 0.02 s: velocity -= ramp * 300 * 0.02 * curve(1 - speed / 60).
    // curve(0.85), between (0.7, 0.9, -0.5) and (1, 0.01, -0.85), is 0.468125.
    struct Case {
        float speed;
        double sinceRelease;  // real seconds; the ramp is full after 0.5 s
        float expected;
    };
    const std::vector<Case> cases = {
        {9, 1.0, 9 - 6 * 0.468125f},
        {9, 0.25, 9 - 3 * 0.468125f},
        {9, 0.0, 9},
        {60, 1.0, 54},  // curve(0) = 1
        // curve(0.1) = 1.000583: the middle key's slope lifts it just above 1.
        {54, 1.0, 54 - 6 * 1.000583f},
        {0.05f, 1.0, 0},  // a step larger than the speed stops it
    };
    for (const Case& c : cases) {
        camera_->MoveCamTo({0, 0, 0});
        camera_->cameraScrollVelocity = {-c.speed, 0, 0};
        // The fixed step sees the frame's real time, 0.02 s on.
        camera_->timeRealDragStop = engine::Time::RealtimeSinceStartup() + 0.02 - c.sinceRelease;
        StepFrame(0.02);
        EXPECT_NEAR(-camera_->cameraScrollVelocity.x, c.expected, 2e-4)
            << "speed " << c.speed << ", " << c.sinceRelease << " s after release";
    }
}

TEST_F(MobileTouchCameraTest, PinchingToTwiceTheDistanceHalvesTheZoomAboutThePinchCentre) {
    Build(kWide, 10);
    Vec2 centre{200, 900};
    Vec2 grabbed = WorldAt(centre);
    Pinch(centre, 100, 200, 10, 120, false);
    EXPECT_NEAR(Zoom(), 5, 1e-3);
    Vec2 under = WorldAt(centre);
    EXPECT_NEAR(under.x, grabbed.x, 1e-3);
    EXPECT_NEAR(under.y, grabbed.y, 1e-3);
    In().Release(0);
    In().Release(1);
    StepFrames(60);
    EXPECT_NEAR(Zoom(), 5, 1e-3) << "inside the range: it stays";
}

TEST_F(MobileTouchCameraTest, PinchZoomRespectsTheLimitsAndSpringsBack) {
    struct Case {
        const char* name;
        engine::JsonValue fields;
        float zoom, spread;  // start zoom; finger distance factor
        float held, settled;
    };
    const std::vector<Case> cases = {
        {"in past the closest zoom", kWide, 8, 4, 4, 4},
        {"out past the widest zoom, by the overzoom margin", kWide, 10, 0.5f, 13, 12},
        {"out past the boundary's height less two margins", Bounds(-100, -10, 100, 10), 6, 0.5f, 8,
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.fields, c.zoom);
        Pinch({360, 640}, 100, 100 * c.spread, 10, 120, false);
        EXPECT_NEAR(Zoom(), c.held, 1e-3);
        In().Release(0);
        In().Release(1);
        StepFrames(120);
        EXPECT_NEAR(Zoom(), c.settled, 1e-3);
    }
}

TEST_F(MobileTouchCameraTest, SetUpClampsNarrowBoundariesAndMovesLandOnTheNearestAllowedPoint) {
    Build(Bounds(10, -20, 20, 20));
    // 10 wide for a view 9 wide: the centre is pinned to 15, give or take the band.
    EXPECT_EQ(camera_->CamPosMin(), Vec2(10, -12));
    EXPECT_EQ(camera_->CamPosMax(), Vec2(20, 12));
    camera_->MoveCamTo({50, -50, 0});
    EXPECT_EQ(CamPos(), Vec3(20, -12, -50)) << "clamped at once; the camera keeps its depth";
    StepSeconds(3);
    EXPECT_NEAR(CamPos().x, 15, 1e-3);
    EXPECT_NEAR(CamPos().y, -7, 1e-3);
}

TEST_F(MobileTouchCameraTest, AZoomRangeGivenUpsideDownIsSwappedWithAWarning) {
    Build(sb::Members({{"camZoomMin", 12}, {"camZoomMax", 4}}));
    EXPECT_TRUE(log_.Contains(
        "The defined max camera zoom (4) is smaller than the defined min (12). Automatically "
        "switching the values."));
    EXPECT_EQ(camera_->CamZoomMin(), 4);
    EXPECT_EQ(camera_->CamZoomMax(), 12);
}

TEST_F(MobileTouchCameraTest, CameraFBLFitsTheZoomRangeToTheAspectRatio) {
    struct Case {
        int w, h;
        float size;
    };
    for (const Case& c : std::vector<Case>{{720, 1280, 11},
                                           {720, 1100, 19.5f - 15 * 720.0f / 1100},
                                           {720, 1000, 16 - 10 * 0.72f},
                                           {600, 1280, 11}}) {
        engine::Screen::SetSize(c.w, c.h);
        CameraFBL fbl;
        auto [size, lo, hi] = fbl.SetCamera();
        EXPECT_FLOAT_EQ(size, c.size) << c.w << "x" << c.h;
        EXPECT_EQ(lo, 5);
        EXPECT_EQ(hi, size);
    }
}

class ScaleCameToTest : public touchtest::TouchRig {
protected:
    // CameraFBL on a 720x1280 screen: zoom 11, range 5..11.
    void SetUp() override { Build(kWide, 8, {}, {sb::Comp("CameraFBL")}); }
};

TEST_F(ScaleCameToTest, ZoomsToTheShareOfTheRangeEasingInAndOut) {
    ASSERT_EQ(Zoom(), 11);
    camera_->ScaleCameTo(0.15f, 0.2f);
    StepFrames(6);  // half way in time is half way in zoom
    EXPECT_NEAR(Zoom(), 8.45f, 1e-3);
    StepFrames(7);
    EXPECT_FLOAT_EQ(Zoom(), 5.9f);
    StepFrames(30);
    EXPECT_FLOAT_EQ(Zoom(), 5.9f);
}

TEST_F(ScaleCameToTest, TheLaterZoomWinsAndTheEarlierStops) {
    camera_->ScaleCameTo(0, 1);
    StepFrames(6);
    camera_->ScaleCameTo(1, 0.2f);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(Zoom(), 11);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Zoom(), 11) << "the first zoom no longer writes";
}

TEST_F(ScaleCameToTest, AZoomEndsAtItsTargetWhileTheSceneIsPaused) {
    engine::Time::SetTimeScale(0);
    camera_->ScaleCameTo(0.5f, 0.2f);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(Zoom(), 8);
}

TEST_F(MobileTouchCameraTest, AFrozenCameraIgnoresTheDragAndHasNoMomentum) {
    engine::JsonValue still = kWide;
    still.Set("camFollowFactor", 0);
    Build(still);
    Drag({600, 640}, {280, 640}, 8, 5);
    EXPECT_EQ(CamPos().x, 0);
    EXPECT_FALSE(camera_->IsAutoScrolling());
    EXPECT_NE(camera_->targetPositionClamped.x, 0) << "the target still moved";
}

TEST_F(MobileTouchCameraTest, DesktopWheelAndKeysZoom) {
    Build(kWide, 10);
    engine::ScriptedInput& in = In();
    // One wheel step zooms in by 0.1 * 15 about the point under the mouse.
    Vec2 mouse{600, 1000};
    Vec2 pointed = WorldAt(mouse);
    in.MouseMove(mouse);
    in.Scroll({0, 1});
    StepFrames(1);
    EXPECT_NEAR(Zoom(), 8.5f, 1e-4);
    EXPECT_NEAR(WorldAt(mouse).x, pointed.x, 1e-3);
    EXPECT_NEAR(WorldAt(mouse).y, pointed.y, 1e-3);
    // Out as far as the wheel goes: the widest zoom less the overzoom margin.
    in.Scroll({0, -3});
    StepFrames(1);
    EXPECT_NEAR(Zoom(), 11, 1e-4);

    // Ctrl with keypad plus zooms in 0.75 a frame; alone it does nothing.
    in.KeyDown(engine::Key::KeypadPlus);
    StepFrames(1);
    EXPECT_NEAR(Zoom(), 11, 1e-4);
    in.KeyDown(engine::Key::LeftCtrl);
    StepFrames(2);
    EXPECT_NEAR(Zoom(), 11 - 1.5f, 1e-4);
    in.KeyUp(engine::Key::KeypadPlus);
    in.KeyUp(engine::Key::LeftCtrl);

    // 1, 2, 3: the closest, middle and widest zoom over 0.3 s.
    in.KeyDown(engine::Key::Digit2);
    StepFrames(1);
    in.KeyUp(engine::Key::Digit2);
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(Zoom(), 8);

    // A panel holding the input switches them off like the pinch.
    input_->AddLockTcCount();
    in.Scroll({0, 1});
    StepFrames(1);
    EXPECT_FLOAT_EQ(Zoom(), 8);
}

TEST_F(MobileTouchCameraTest, ScriptedDragsAndPinchesMoveTheCamera) {
    Build(kWide, 10);
    int drags = 0, pinches = 0;
    input_->OnDragStart.Add([&](Vec3, bool) { ++drags; });
    input_->OnPinchStart.Add([&](Vec3, float) { ++pinches; });
    std::ostringstream out;
    engine::ScriptRunner runner(out);
    ASSERT_TRUE(runner.Load("drag 360 640 520 640 0.5\nframes 1\n"));
    for (int i = 0; i < 1000 && runner.Tick(); ++i) StepFrames(1);
    EXPECT_EQ(runner.Failures(), 0);
    EXPECT_EQ(drags, 1);
    EXPECT_LT(CamPos().x, -2.2f) << "160 px at zoom 10 is 2.5 units, less the follow's lag";
    EXPECT_EQ(CamPos().y, 0);

    engine::ScriptRunner pinch(out);
    ASSERT_TRUE(pinch.Load("pinch 360 640 2 0.5\nframes 1\n"));
    for (int i = 0; i < 1000 && pinch.Tick(); ++i) StepFrames(1);
    EXPECT_EQ(pinches, 1);
    EXPECT_EQ(drags, 1) << "both fingers lift together: no drag follows";
    EXPECT_GT(Zoom(), 5);
    EXPECT_LT(Zoom(), 5.6f) << "half the zoom, less the smoothing's lag";
}

}  // namespace
