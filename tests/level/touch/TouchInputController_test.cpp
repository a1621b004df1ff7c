/*
 * Plays scripted fingers and a mouse into the touch controller one frame at a time and checks
 * which gesture events come out, in what order and with what values. The fixture subscribes to the
 * events of a freshly built scene and turns them into short strings in one shared list, so a test
 * can compare a whole gesture sequence at once. Input set between frames takes effect in the next
 * stepped frame. A test with several stages empties the list before each new stage.
 */
#include "foundation/touch/TouchInputController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "tests/level/touch/TouchTestRig.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// The controller's events as short lines, in the order they are raised.
class TouchInputControllerTest : public touchtest::TouchRig {
protected:
    // Build must come first: it loads the scene and sets input_, on which the listeners are
    // registered.
    void SetUp() override {
        Build();
        // The casts cut off the fraction, so a position a hair below a whole pixel would print one
        // lower.
        auto pos = [](Vec3 p) {
            return std::to_string(static_cast<int>(p.x)) + "," +
                   std::to_string(static_cast<int>(p.y));
        };
        input_->OnFingerDown.Add([this](Vec3) { events_.push_back("down"); });
        input_->OnFingerUp.Add([this] { events_.push_back("up"); });
        input_->OnInputClick.Add([this, pos](Vec3 p, bool dbl, bool lng) {
            events_.push_back(std::string(dbl ? "double " : "click ") + pos(p) +
                              (lng ? " long" : ""));
        });
        input_->OnDragStart.Add([this, pos](Vec3 p, bool lng) {
            events_.push_back("drag " + pos(p) + (lng ? " long" : ""));
        });
        // The momentum is kept as a number beside the text, since tests compare it with a
        // tolerance; a later drop overwrites it.
        input_->OnDragStop.Add([this](Vec3, Vec3 m) {
            momentum_ = m;
            events_.push_back("drop");
        });
        input_->OnPinchStart.Add([this](Vec3, float) { events_.push_back("pinch"); });
        input_->OnPinchStop.Add([this] { events_.push_back("unpinch"); });
    }
    // The events with finger down and up left out.
    std::vector<std::string> Gestures() const {
        std::vector<std::string> out;
        for (auto& e : events_)
            if (e != "down" && e != "up") out.push_back(e);
        return out;
    }
    using List = std::vector<std::string>;
    std::vector<std::string> events_;
    Vec3 momentum_;
};

// Each tap takes two frames and two more follow, so fingers land four frames apart, well inside
// the double's time. The third tap counts as a fresh click: a double uses up the tap before it.
TEST_F(TouchInputControllerTest, QuickTapsOnOneSpotAlternateClickAndDouble) {
    for (int i = 0; i < 4; ++i) {
        Tap({200, 300});
        StepFrames(2);
    }
    EXPECT_EQ(Gestures(),
              (List{"click 200,300", "double 200,300", "click 200,300", "double 200,300"}));
    EXPECT_EQ(events_.front(), "down");
    EXPECT_EQ(events_[2], "up") << "finger up follows the click in the same frame";
}

TEST_F(TouchInputControllerTest, ADoubleNeedsTheSecondTapSoonAndNear) {
    struct Case {
        const char* name;
        double gap;   // seconds between the taps
        Vec2 second;  // where the second tap lands
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"soon and near", 0.2, {208, 300}, "double 208,300"},
        {"over half a second later", 0.52, {200, 300}, "click 200,300"},
        {"more than 10 px away", 0.2, {211, 300}, "click 211,300"},
    };
    for (const Case& c : cases) {
        events_.clear();
        // Without this pause the first tap could pair with the last tap of the previous case and
        // come out as a double.
        StepSeconds(1);  // well apart from the previous case
        Tap({200, 300});
        // The gap is measured from finger down to finger down: for 0.2 s the wait is about 0.167
        // s, and the first tap's two frames make up the rest.
        StepSeconds(c.gap - 2.0 / 60);  // the tap itself took two frames
        Tap(c.second);
        List g = Gestures();
        // The first tap gives its own click, so the result under test is the second entry; the
        // assert also guards the index below.
        ASSERT_EQ(g.size(), 2u) << c.name;
        EXPECT_EQ(g[1], c.expected) << c.name;
    }
}

TEST_F(TouchInputControllerTest, ATapThatTravelsTooFarIsNoClickButStillTimesTheDouble) {
    Drag({100, 100}, {115, 100}, 2);  // 15 px: too far for a tap, too short for a drag
    EXPECT_TRUE(Gestures().empty());
    // This lands 0 px from the failed tap's start but 15 px from where it was lifted, which is
    // over the 10 px limit, so a double proves that the start point is the one remembered.
    Tap({100, 100});
    EXPECT_EQ(Gestures(), (List{"double 100,100"}))
        << "the failed tap's finger-down point and time count as the previous click";
}

TEST_F(TouchInputControllerTest, ALongStillTouchStartsADragAndGivesNoClick) {
    In().Press(0, {300, 300});
    StepSeconds(0.75);
    In().Release(0);
    StepFrames(1);
    EXPECT_EQ(Gestures(), (List{"drag 300,300 long", "drop"}));

    events_.clear();
    // With the flag off the same touch stays a tap, and the click carries the long mark instead.
    input_->longTapStartsDrag = false;
    In().Press(0, {300, 300});
    StepSeconds(0.75);
    In().Release(0);
    StepFrames(1);
    EXPECT_EQ(Gestures(), (List{"click 300,300 long"}));
}

TEST_F(TouchInputControllerTest, TravelPastTheThresholdStartsADragWithMomentum) {
    // 5 % of 720 px is 36 px, passed at 140; the drag starts where the
    // finger was the frame before, and the travel to there is added in over 0.1 s.
    std::vector<Vec3> offsets;
    input_->OnDragUpdate.Add([&](Vec3, Vec3, Vec3 o) { offsets.push_back(o); });
    Drag({100, 600}, {300, 600}, 10);  // 20 px a frame
    EXPECT_EQ(Gestures(), (List{"drag 120,600", "drop"}));
    ASSERT_GE(offsets.size(), 7u);
    // One frame of 1/60 s is a sixth of the 0.1 s blend: 20 / 6 = 3.33 px.
    EXPECT_NEAR(offsets.front().x, 20.0f / 6, 1e-3) << "a sixth of the 20 px travel";
    EXPECT_NEAR(offsets[6].x, 20, 1e-4) << "all of it after 0.1 s";
    // A zero sample from the frame of the lift would pull the mean down to 80 / 5 = 16.
    EXPECT_NEAR(momentum_.x, 20, 1e-4) << "mean of the last five per-frame moves";
    EXPECT_EQ(momentum_.y, 0);
}

TEST_F(TouchInputControllerTest, APinchEndingWithOneFingerLeftDragsOnWithoutAMomentumSample) {
    // The fingers end 150 px either side of 360, so finger 0 rests at 210, where the follow-on
    // drag must start.
    Pinch({360, 640}, 100, 150, 5, 0, false);
    In().Release(1);
    StepFrames(1);
    EXPECT_EQ(Gestures(), (List{"pinch", "unpinch", "drag 210,640"}));
    EXPECT_TRUE(input_->pinchToDragCurrentFrame);
    EXPECT_TRUE(input_->DragFinalMomentumVector().empty())
        << "no sample in the frame the drag began";
    // The first move after the switch gives the first sample, 200 - 210 = -10, free of any jump
    // from the pinch.
    In().Move(0, {200, 640});
    StepFrames(1);
    ASSERT_EQ(input_->DragFinalMomentumVector().size(), 1u);
    EXPECT_EQ(input_->DragFinalMomentumVector()[0], Vec3(-10, 0, 0));
    In().Release(0);
    StepFrames(1);
    EXPECT_EQ(Gestures(), (List{"pinch", "unpinch", "drag 210,640", "drop"})) << "and no click";
}

TEST_F(TouchInputControllerTest, ATouchBegunOnALockedAreaIsIgnoredUntilEveryFingerIsUp) {
    StepFrames(1);
    // What a locked UI area's pointer-down does, before the controller's frame.
    input_->SetIsInputOnLockedArea(true);
    In().Press(0, {100, 100});
    StepFrames(1);
    In().Move(0, {400, 100});  // onto the scene, far enough to drag
    In().Press(1, {600, 600});
    StepFrames(3);
    // Finger 0 lifts while finger 1 still touches, so the lock has to outlast the finger that
    // began on the locked area.
    In().Release(0);
    StepFrames(1);
    In().Release(1);
    StepFrames(1);
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(input_->IsInputOnLockedArea()) << "cleared once no finger touches";
    Tap({100, 100});
    EXPECT_EQ(Gestures(), (List{"click 100,100"}));
}

TEST_F(TouchInputControllerTest, PanelLockCountsAndNeverGoesBelowZero) {
    // Removing without a matching add must leave 0. If the count fell to -2, the two adds below
    // would only bring it back to 0 and the tap and drag would get through.
    input_->RmlLockTcCount();
    input_->RmlLockTcCount();
    EXPECT_EQ(input_->lockTcCount, 0);
    input_->AddLockTcCount();
    input_->AddLockTcCount();
    Tap({100, 100});
    Drag({100, 100}, {400, 100}, 5);
    EXPECT_TRUE(events_.empty()) << "nothing is detected while a panel holds the input";
    input_->RmlLockTcCount();
    EXPECT_TRUE(input_->IsInputTcArea());
    input_->RmlLockTcCount();
    EXPECT_FALSE(input_->IsInputTcArea());

    // A finger still down when the last panel closes is a new touch from the next frame.
    input_->AddLockTcCount();
    In().Press(0, {200, 200});
    StepFrames(2);
    input_->RmlLockTcCount();
    StepFrames(1);
    EXPECT_EQ(events_, (List{"down"}));
    In().Release(0);
    StepFrames(1);
    EXPECT_EQ(Gestures(), (List{"click 200,200"}));
}

TEST_F(TouchInputControllerTest, OnlyClickDetectsTapsAndEndsARunningDrag) {
    In().Press(0, {100, 100});
    StepFrames(1);
    // 100 px in one frame passes the 36 px threshold, and the drag reports the position of the
    // frame before, 100,100.
    In().Move(0, {200, 100});
    StepFrames(1);
    ASSERT_EQ(Gestures(), (List{"drag 100,100"}));
    input_->SetIsOnlyClick(true);  // a mini-game pop-up opens mid-drag
    StepFrames(1);
    EXPECT_EQ(Gestures().back(), "drop") << "listeners are not left in a drag";
    In().Release(0);
    StepFrames(1);
    events_.clear();
    Tap({300, 300});
    // In this mode two fingers must give neither a pinch nor a click, so the tap's click stays the
    // sole entry.
    Pinch({360, 640}, 100, 200, 5, 0);
    EXPECT_EQ(Gestures(), (List{"click 300,300"}));
}

TEST_F(TouchInputControllerTest, ALockSetMidGestureEndsTheGestureWithItsStopEvent) {
    // The guide and locked UI areas set these while a finger may be moving.
    In().Press(0, {100, 100});
    StepFrames(1);
    In().Move(0, {200, 100});
    StepFrames(1);
    input_->SetIsInputLockDrag(true);
    StepFrames(1);
    EXPECT_EQ(Gestures(), (List{"drag 100,100", "drop"}));
    EXPECT_FALSE(camera_->IsDragging());
    In().Release(0);
    StepFrames(1);

    events_.clear();
    Pinch({360, 640}, 100, 150, 3, 0, false);
    input_->SetIsInputLockPinch(true);
    StepFrames(1);
    EXPECT_FALSE(camera_->IsPinching());
    EXPECT_EQ(Gestures(), (List{"pinch", "unpinch", "drag 210,640"}))
        << "as when a finger lifts, the pinch goes on as a drag";
}

TEST_F(TouchInputControllerTest, PinchReportsDistanceAngleAndTotalMovement) {
    std::vector<PinchUpdateData> updates;
    input_->OnPinchUpdateExtended.Add([&](const PinchUpdateData& d) { updates.push_back(d); });
    // Finger 1 swings a quarter turn about finger 0, counter-clockwise.
    In().Press(0, {360, 640});
    In().Press(1, {432, 640});
    StepFrames(1);
    // Distances are shares of the screen, each axis by its own size: 72 px across is 72 / 720 =
    // 0.1, while the same 72 px upright is 72 / 1280 = 0.05625.
    EXPECT_NEAR(input_->pinchStartDistance, 0.1f, 1e-6);
    In().Move(1, {360, 712});
    StepFrames(1);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_NEAR(updates[0].pinchAngleDelta, 90, 1e-3);
    EXPECT_NEAR(updates[0].pinchDistance, 72.0f / 1280, 1e-6);
    EXPECT_EQ(updates[0].pinchCenter, Vec3(360, 676, 0));
    // Only finger 1 moved, by 0.1 across and 0.05625 up, so the total is the length of that step,
    // about 0.115.
    EXPECT_NEAR(updates[0].pinchTotalFingerMovement, std::sqrt(0.1f * 0.1f + 0.05625f * 0.05625f),
                1e-6);
    EXPECT_EQ(updates[0].pinchTiltDelta, 0);
}

TEST_F(TouchInputControllerTest, TheMouseStandsInForOneFinger) {
    engine::ScriptedInput& in = In();
    // The pointer is placed before the button goes down, so that the press begins at 250,250; down
    // and up fall in separate frames, as in Tap.
    in.MouseMove({250, 250});
    in.MouseDown();
    StepFrames(1);
    in.MouseUp();
    StepFrames(1);
    EXPECT_EQ(Gestures(), (List{"click 250,250"}));
}

}  // namespace
