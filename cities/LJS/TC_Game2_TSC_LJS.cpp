/*
 * Runs a four-wheel digit lock that opens a chest. A tap turns one wheel, and the turn that
 * completes the code goes to Solve; the ad skip sets the wheels itself and ends there too. Solve
 * locks the panel and waits for the success pop-up, after which GameEnd closes the panel and has
 * the task open the chest.
 */
#include "cities/LJS/TC_Game2_TSC_LJS.h"

#include <string>

#include "cities/LJS/AT_IssueTask_TSC_LJS.h"
#include "cities/LJS/SwapSteps_LJS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

using engine::Log;

void TC_Game2_TSC_LJS::Describe(engine::Fields<TC_Game2_TSC_LJS>& f) {
    using T = TC_Game2_TSC_LJS;
    f.Base<BaseGamePanel>();
    DigitWheel::DescribeFour(f);
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_IssueTask_TSC", &T::aT_IssueTask_TSC);
}

TC_Game2_TSC_LJS::TC_Game2_TSC_LJS() {
    defaultSlot = AT_IssueTask_TSC_LJS::kSlot;
}

void TC_Game2_TSC_LJS::OnCreate() {
    BaseGamePanel::OnCreate();
    nums = DigitWheel::FourOf(nums1, nums2, nums3, nums4);
    DigitWheel::BindTurns(buttons, this, [this](int k) { Z_ClickMiMa(k); });
}

AT_TaskBase* TC_Game2_TSC_LJS::PanelTask() const {
    return aT_IssueTask_TSC.Get();
}

void TC_Game2_TSC_LJS::SetButtons(bool on) {
    ljsswap::SetInteractable(buttons, on);
}

void TC_Game2_TSC_LJS::OpenGameWindow(std::function<void()> callback) {
    BaseGamePanel::OpenGameWindow(std::move(callback));
    isInOpen = true;
    // An opened lock offers no skip while its chest is opening.
    if (!isSolved_) OfferSkip(true);
}

void TC_Game2_TSC_LJS::CloseWindow() {
    BaseGamePanel::CloseWindow();
    isInOpen = false;
}

void TC_Game2_TSC_LJS::OnTaskTimeOut() {
    if (isInOpen) CloseWindow();
    HideSkip();
}

void TC_Game2_TSC_LJS::Z_ClickMiMa(int k) {
    if (k < 0 || k >= kWheels) {
        Log::Error("TC_Game2_TSC_LJS: 转轮序号无效 " + std::to_string(k));
        return;
    }
    if (isSolved_) return;
    nums[k].Turn();
    clickTimes[k] = nums[k].Shown();
    // Checked after the turn, so with 1, 5 and 6 already set, the turn that brings wheel 3 to 9
    // solves the lock.
    if (DigitWheel::Reads(nums, kCode)) Solve(kOpenDelay);
}

void TC_Game2_TSC_LJS::SkipGame() {
    for (int k = 0; k < kWheels; ++k) {
        nums[k].SetTo(kCode[k]);
        clickTimes[k] = nums[k].Shown();
    }
    Solve(0);
}

void TC_Game2_TSC_LJS::Solve(float delay) {
    // Set before the pop-up is asked for, so that a tap or a skip during the delay finds the lock
    // already solved.
    isSolved_ = true;
    SetButtons(false);
    HideSkip();
    // A time-out inside the delay (or while the skip's ad played) leaves a
    // chest that cannot open: no success for it.
    ljsswap::ShowWinAfter(
        *this, delay, TaskSlot(),
        [this] {
            // A missing task counts as not over: the success still shows, and GameEnd then logs
            // the error.
            const AT_IssueTask_TSC_LJS* task = aT_IssueTask_TSC.Get();
            return task && task->IsTaskOver();
        },
        [this] { GameEnd(); });
}

void TC_Game2_TSC_LJS::GameEnd() {
    // The player may have closed the panel while the pop-up showed.
    if (isInOpen) CloseWindow();
    if (AT_IssueTask_TSC_LJS* task = aT_IssueTask_TSC.Get())
        task->OpenBaoXiang();
    else
        Log::Error("TC_Game2_TSC_LJS: 没有设置宝箱任务");
}

QV_COMPONENT(TC_Game2_TSC_LJS);
