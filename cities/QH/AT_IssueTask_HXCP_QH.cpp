/*
 * Plays a repeating pointer pattern as a function of time. OnUpdate advances passTime_, PoseAt
 * turns that time into an angle and a bubble state, and the methods here apply them to the scene.
 * The first pass also opens the inherited hint bubble, through which the keypad is reached.
 * StopPassword is the common way out for completion, failure, time-out and a task found over
 * during an update.
 */
#include "cities/QH/AT_IssueTask_HXCP_QH.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Text.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"

void AT_IssueTask_HXCP_QH::Describe(engine::Fields<AT_IssueTask_HXCP_QH>& f) {
    using T = AT_IssueTask_HXCP_QH;
    f.Base<AT_IssueTask_Code_QH>();
    f.Field("game0_HXCP", &T::keypad);
    f.Field("pointer", &T::pointer);
    f.Field("machinePaopao", &T::machinePaopao);
    f.Field("machineText", &T::machineText);
}

const std::vector<int> AT_IssueTask_HXCP_QH::kPointerNums = {1, 3, 2, 1, 3, 1};
const std::vector<float> AT_IssueTask_HXCP_QH::kPointDegrees = {-38, 0, 75, 110};

namespace {

constexpr float kMachineOpen = 1;  // the machine's bubble shows this long at a pass's start
constexpr float kTurnGap = 3.5f;   // a turn and the wait after it
constexpr float kHoldAfter = 3;    // after the sixth turn, before the rest turn

// The shortest way from `from` to `to`, a share `k` of it gone.
float Turned(float from, float to, float k) {
    // Adding 540 (360 + 180) keeps fmod's input positive for these angles and centres the result
    // on zero. From 110 to -150 the plain difference is -260; 280 - 180 = 100 turns the short way
    // instead.
    const float delta = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return from + delta * std::clamp(k, 0.0f, 1.0f);
}

}  // namespace

float AT_IssueTask_HXCP_QH::HintSeconds() {
    return kMachineOpen + kTurnGap * static_cast<float>(kPointerNums.size() - 1) + kTurnSeconds;
}

// Replays the turns from the pass's start up to t, keeping no state between calls. At t = 4.75 the
// first turn is long done, so the angle is -38; the second began at 4.5 and is half done, giving
// -38 + 113 * 0.5 = 18.5. The third starts at 8, so the loop returns there.
AT_IssueTask_HXCP_QH::Pose AT_IssueTask_HXCP_QH::PoseAt(float t) {
    Pose pose;
    pose.machineBubble = t < kMachineOpen;
    float from = kRestAngle;
    float start = kMachineOpen;
    for (int p : kPointerNums) {
        const float to = kPointDegrees[static_cast<size_t>(p - 1)];
        if (t < start) return pose;
        // Turned clamps the share to 1, so the pointer holds its position through the wait after
        // the turn.
        pose.angle = Turned(from, to, (t - start) / kTurnSeconds);
        from = to;
        start += kTurnGap;
    }
    // 19 + 3 = 22 s: the pointer turns back to rest by 22.5 s and stays there for the last second
    // of the pass.
    const float rest = HintSeconds() + kHoldAfter;
    if (t >= rest) pose.angle = Turned(from, kRestAngle, (t - rest) / kTurnSeconds);
    return pose;
}

void AT_IssueTask_HXCP_QH::OnCreate() {
    AT_IssueTask_Code_QH::OnCreate();
    // The z scale is 0.5 here and in both tweens, so opening and closing change just x and y.
    if (engine::Node* bubble = machinePaopao.Get()) bubble->SetLocalScale({0, 0, 0.5f});
    nodesteps::SetShown(machineText, false);
}

void AT_IssueTask_HXCP_QH::ShowPassword() {
    engine::Log::Info("开始传递信息");
    running_ = true;
    passTime_ = 0;
    ShowMachinePaopao();
}

void AT_IssueTask_HXCP_QH::StopPassword() {
    running_ = false;
    CloseMachinePaopao();
}

void AT_IssueTask_HXCP_QH::OnUpdate() {
    if (!running_) return;
    if (IsTaskOver()) {
        StopPassword();
        return;
    }
    const float before = passTime_;
    passTime_ += engine::Time::DeltaTime();
    // Comparing the times before and after the step catches the crossing once per pass, whatever
    // the frame length.
    if (before < HintSeconds() && passTime_ >= HintSeconds()) {
        if (isFirst) {
            isFirst = false;
            ShowPaopao();
        }
        engine::Log::Info("传递信息结束");
    }
    if (passTime_ >= kPassSeconds) {
        // Subtracting the length instead of setting zero keeps the overshoot, so passes do not
        // drift: 23.51 s becomes 0.01 s.
        passTime_ -= kPassSeconds;
        ShowMachinePaopao();
    }
    const Pose pose = PoseAt(passTime_);
    // Runs on every frame after the first second; CloseMachinePaopao returns at once when the
    // bubble is already closed.
    if (!pose.machineBubble) CloseMachinePaopao();
    if (engine::Node* p = pointer.Get()) PXUtils::SetLocalRotateZ(p, pose.angle);
}

void AT_IssueTask_HXCP_QH::ShowMachinePaopao() {
    if (isMachinePaopaoShowing) return;
    isMachinePaopaoShowing = true;
    engine::Node* bubble = machinePaopao.Get();
    if (!bubble) return;
    engine::tween::ScaleTo(bubble, engine::Vec3{0.5f, 0.5f, 0.5f}, kBubbleSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(bubble)
        .OnComplete(engine::Guard(this, [this] {
            // The text waits for the bubble to finish growing, and stays hidden if the bubble was
            // closed in the meantime.
            if (isMachinePaopaoShowing) nodesteps::SetShown(machineText, true);
        }));
}

void AT_IssueTask_HXCP_QH::CloseMachinePaopao() {
    if (!isMachinePaopaoShowing) return;
    isMachinePaopaoShowing = false;
    nodesteps::SetShown(machineText, false);
    if (engine::Node* bubble = machinePaopao.Get())
        engine::tween::ScaleTo(bubble, engine::Vec3{0, 0, 0.5f}, kBubbleSeconds)
            .SetEase(engine::Ease::InBack)
            .SetTarget(bubble);
}

void AT_IssueTask_HXCP_QH::CompleteTask(engine::Vec3 position) {
    // The pattern ran on until the success pop-up closed.
    AT_IssueTask_Code_QH::CompleteTask(position);
    StopPassword();
}

void AT_IssueTask_HXCP_QH::FailAction() {
    // The pattern stops first, so no later update can reopen the hint bubble that the base call
    // closes.
    StopPassword();
    AT_IssueTask_Code_QH::FailAction();
}

void AT_IssueTask_HXCP_QH::TaskTimeOut() {
    // The pattern and the hint bubble end with their task: a closed task's
    // panel could win nothing.
    AT_TaskBase::TaskTimeOut();
    StopPassword();
    ClosePaopao();
}

QV_COMPONENT(AT_IssueTask_HXCP_QH);
