/*
 * Runs a string-pulling puzzle whose whole state is stateIndex, one 0 (released) or 1 (pulled) per
 * string. OnStart gives the string ends their tap handlers, and a tap goes through Pull, which
 * hides the old drawings, flips the state, shows the new drawings and asks CheckResult whether the
 * puzzle is solved. Drawings are not stored but worked out from the states by PoseOf, so hiding
 * has to happen before the state changes. A win sets over_, after which Pull ignores taps.
 */
#include "cities/NX/TC_Game6_JMMO_NX.h"

#include "cities/NX/AT_IssueTask_JMMO_NX.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void TC_Game6_JMMO_NX::Describe(engine::Fields<TC_Game6_JMMO_NX>& f) {
    using T = TC_Game6_JMMO_NX;
    f.Base<BaseGamePanel>();
    f.Field("aT_IssueTask_JMMO_NX", &T::aT_IssueTask_JMMO_NX);
    f.Field("xiantouImg", &T::xiantouImg);
    f.Field("blueLines", &T::blueLines);
    f.Field("greenLines", &T::greenLines);
    f.Field("yellowLines", &T::yellowLines);
    f.Field("redLines", &T::redLines);
    f.Field("arms", &T::arms);
    f.Field("legs", &T::legs);
}

TC_Game6_JMMO_NX::TC_Game6_JMMO_NX() {
    defaultSlot = 0;
}

AT_TaskBase* TC_Game6_JMMO_NX::PanelTask() const {
    return aT_IssueTask_JMMO_NX.Get();
}

// Packs two strings' states into an index like binary digits, offset by the group's block of four
// limb drawings or two line drawings. Group 1 with blue 1 and green 0 gives arms 4 + 1 + 0 = 5 and
// green 2 + 0 = 2.
TC_Game6_JMMO_NX::Pose TC_Game6_JMMO_NX::PoseOf(int group, int blue, int green, int yellow,
                                                int red) {
    return {4 * group + blue + 2 * green, 2 * group + green, 4 * group + yellow + 2 * red,
            2 * group + red};
}

bool TC_Game6_JMMO_NX::Wins(const std::array<int, kStrings>& states) {
    if (states[Blue] != 1 || states[Green] != 1 || states[Red] != 1) return false;
    // The total rules out extra pulled strings: {1,1,0,1,0,0,0,0} wins, but with string 4 pulled
    // as well the count is 4 and it does not.
    int pulled = 0;
    for (int s : states) pulled += s == 1 ? 1 : 0;
    return pulled == 3;
}

void TC_Game6_JMMO_NX::OnStart() {
    BaseGamePanel::OnStart();
    // A scene call carries no argument: each string end is bound here, its
    // colour by its place in its group of four.
    for (int s = 0; s < static_cast<int>(xiantouImg.size()) && s < kStrings; ++s) {
        engine::Image* img = xiantouImg[s].Get();
        auto* button = img ? img->GetNode()->GetComponent<engine::Button>() : nullptr;
        if (!button) {
            engine::Log::Error("TC_Game6_JMMO_NX: 线头" + std::to_string(s) + "没有按钮");
            continue;
        }
        const auto colour = static_cast<Colour>(s % 4);
        button->ReplaceClickListeners(engine::Guard(this, [this, s, colour] { Pull(s, colour); }));
    }
}

void TC_Game6_JMMO_NX::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    isInOpen = true;
}

void TC_Game6_JMMO_NX::CloseWindow() {
    BaseGamePanel::CloseWindow();
    isInOpen = false;
}

TC_Game6_JMMO_NX::Pose TC_Game6_JMMO_NX::GroupPose(int group) const {
    const int b = 4 * group;
    return PoseOf(group, stateIndex[b + Blue], stateIndex[b + Green], stateIndex[b + Yellow],
                  stateIndex[b + Red]);
}

// Touches one limb pair, since a pull of blue or green cannot change legs, and yellow or red
// cannot change arms. Blue lines share the arms index, so they have four drawings per group and
// follow green's state too.
void TC_Game6_JMMO_NX::ShowPose(const Pose& pose, bool shown, bool armsSide) {
    if (armsSide) {
        nodesteps::SetShown(arms, pose.arms, shown);
        nodesteps::SetShown(blueLines, pose.arms, shown);
        nodesteps::SetShown(greenLines, pose.green, shown);
    } else {
        nodesteps::SetShown(legs, pose.legs, shown);
        nodesteps::SetShown(yellowLines, pose.legs, shown);
        nodesteps::SetShown(redLines, pose.red, shown);
    }
}

void TC_Game6_JMMO_NX::Pull(int s, Colour colour) {
    if (over_ || s < 0 || s >= kStrings) return;
    engine::Image* end = nodesteps::At(xiantouImg, s);
    if (end && !end->RaycastTarget()) return;  // still moving
    const int group = s / 4;
    const bool armsSide = colour == Blue || colour == Green;
    // The limb pair's drawings of the group go first, then the new pose shows.
    auto& limbs = armsSide ? arms : legs;
    for (int i = 4 * group; i < 4 * group + 4; ++i) nodesteps::SetShown(limbs, i, false);
    // GroupPose reads stateIndex, so this must run before the flip below; afterwards it would name
    // the new pose and leave the old lines showing.
    ShowPose(GroupPose(group), false, armsSide);
    const int pulled = stateIndex[s] == 0 ? 1 : 0;
    if (end) {
        // Taps stay off until the move ends, because the move is relative: a second one started
        // halfway would leave the end off its two resting places.
        end->SetRaycastTarget(false);
        engine::Handle<engine::Image> h(end);
        engine::tween::LocalMoveAdd(end->GetNode(), {0, pulled ? -kPull : kPull, 0}, kMoveSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([h] {
                if (engine::Image* img = h.Get()) img->SetRaycastTarget(true);
            });
    }
    stateIndex[s] = pulled;
    ShowPose(GroupPose(group), true, armsSide);
    CheckResult();
}

void TC_Game6_JMMO_NX::CheckResult() {
    oneCount = 0;
    if (!Wins(stateIndex)) return;
    // Taps end before the pop-up opens, so the winning states cannot be undone while it shows.
    GameOver();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            if (AT_IssueTask_JMMO_NX* task = aT_IssueTask_JMMO_NX.Get())
                                task->CompleteTask({0, 0, 0});
                        }));
}

void TC_Game6_JMMO_NX::GameOver() {
    // The flag also stops the Z_Click methods, which reach Pull without passing through a button.
    over_ = true;
    for (const auto& h : xiantouImg)
        if (engine::Image* img = h.Get())
            if (auto* button = img->GetNode()->GetComponent<engine::Button>())
                button->SetInteractable(false);
}

QV_COMPONENT(TC_Game6_JMMO_NX);
