/*
 * Builds five digit wheels from a flat list of nodes and opens the lock when they read the code.
 * Each tap turns one wheel, copies its digit into nowIndex and compares all wheels; a match locks
 * the taps, and after a short wait the win is shown, the panel closes and the task completes.
 */
#include "cities/HZ/TC_Game1_DJJ_HZ.h"

#include "cities/HZ/AT_IssueTask_DJJ_HZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/ui/Button.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelSteps.h"

void TC_Game1_DJJ_HZ::Describe(engine::Fields<TC_Game1_DJJ_HZ>& f) {
    using T = TC_Game1_DJJ_HZ;
    f.Base<BaseGamePanel>();
    f.Field("di_Img", &T::di_Img);
    f.Field("nums", &T::nums);
    f.Field("aT_IssueTask_DJJ_HZ", &T::aT_IssueTask_DJJ_HZ);
}

AT_TaskBase* TC_Game1_DJJ_HZ::PanelTask() const {
    return aT_IssueTask_DJJ_HZ.Get();
}

void TC_Game1_DJJ_HZ::OnCreate() {
    BaseGamePanel::OnCreate();
    for (int i = 0; i < kWheels; ++i) {
        DigitWheel::Digits digits;
        for (int d = 0; d < DigitWheel::kDigits; ++d) {
            // Wheel 2's digit 3 is at 2 * 10 + 3 = 23. A list that is too short gives empty
            // handles, so each wheel still gets its full set of digits.
            const size_t at = static_cast<size_t>(i * DigitWheel::kDigits + d);
            digits.push_back(at < nums.size() ? nums[at] : engine::Handle<engine::Node>());
        }
        wheels_[static_cast<size_t>(i)] = DigitWheel(std::move(digits));
        engine::Image* area =
            i < static_cast<int>(di_Img.size()) ? di_Img[static_cast<size_t>(i)].Get() : nullptr;
        if (auto* b = area ? area->GetNode()->GetComponent<engine::Button>() : nullptr)
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { Z_ClickNums(i); }));
    }
}

// Gives -1 for a wheel number outside 0 to 4.
int TC_Game1_DJJ_HZ::Shown(int wheel) const {
    return wheel >= 0 && wheel < kWheels ? wheels_[static_cast<size_t>(wheel)].Shown() : -1;
}

void TC_Game1_DJJ_HZ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    isInOpen = true;
}

void TC_Game1_DJJ_HZ::CloseWindow() {
    BaseGamePanel::CloseWindow();
    isInOpen = false;
}

void TC_Game1_DJJ_HZ::OnTaskTimeOut() {
    // isInOpen is this panel's own record of being open, set and cleared by the two methods above;
    // a closed panel is left alone.
    if (isInOpen) CloseWindow();
}

void TC_Game1_DJJ_HZ::Z_ClickNums(int index) {
    if (opened_ || index < 0 || index >= kWheels) return;
    DigitWheel& wheel = wheels_[static_cast<size_t>(index)];
    wheel.Turn();
    nowIndex[static_cast<size_t>(index)] = wheel.Shown();
    if (!DigitWheel::Reads(wheels_, kCode)) return;
    // Set before the wait, so that a tap during the 0.2 s cannot turn a wheel off the code or
    // start a second win.
    opened_ = true;
    for (const auto& h : di_Img)
        if (engine::Image* i = h.Get()) i->SetRaycastTarget(false);
    PXUtils::TimeTween(
        0.2f, {},
        engine::Guard(this,
                      [this] {
                          panelsteps::ShowWin(
                              TaskSlot(), engine::Guard(this, [this] {
                                  CloseWindow();
                                  if (AT_IssueTask_DJJ_HZ* task = aT_IssueTask_DJJ_HZ.Get())
                                      task->CompleteTask({0, 0, 0});
                              }));
                      }))
        .SetTarget(this);
}

QV_COMPONENT(TC_Game1_DJJ_HZ);
