/*
 * Drives a four-wheel code puzzle with a limited number of confirmations. Turns keep clickTimes in
 * step with the wheels, and Z_ClickConfirm colours the digits, then leads to a win, another
 * attempt or the lose flow. Skip and solve share WinAfter, which checks that the task still runs
 * before the pop-up; Win then closes the panel and completes the task. isSolved_ and
 * clickConfirmTimes together lock the input, and Reset restores the wheels, colours, count and
 * controls for a new try.
 */
#include "cities/LJS/TC_Game1_TXS_LJS.h"

#include <algorithm>
#include <string>

#include "cities/LJS/AT_IssueTask_TXS_LJS.h"
#include "cities/LJS/SwapSteps_LJS.h"
#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelLoseFlow.h"

using engine::Log;

void TC_Game1_TXS_LJS::Describe(engine::Fields<TC_Game1_TXS_LJS>& f) {
    using T = TC_Game1_TXS_LJS;
    f.Base<BaseGamePanel>();
    DigitWheel::DescribeFour(f);
    f.Field("fourImages", &T::fourImages);
    f.Field("confirmButton", &T::confirmButton);
    f.Field("text_confirm", &T::text_confirm);
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_IssueTask_TXS_LJS", &T::aT_IssueTask_TXS_LJS);
    f.Field("passWord", &T::passWord);
    f.Method("Z_ClickConfirm", &T::Z_ClickConfirm);
    f.Method("OnClickSkipButton", &T::OnClickSkipButton);
}

TC_Game1_TXS_LJS::TC_Game1_TXS_LJS() {
    defaultSlot = kSlot;
}

// With code 1 2 3 4 and wheels 1 3 5 1 the result is 0 1 2 1: the last 1 is still marked as
// elsewhere, although the first wheel already matches the code's only 1.
std::array<int, TC_Game1_TXS_LJS::kColumns> TC_Game1_TXS_LJS::Judge(
    const std::array<int, kColumns>& shown, const std::array<int, kColumns>& code) {
    std::array<int, kColumns> out{};
    for (int k = 0; k < kColumns; ++k) {
        if (shown[k] == code[k])
            out[k] = 0;
        else if (std::find(code.begin(), code.end(), shown[k]) != code.end())
            out[k] = 1;
        else
            out[k] = 2;
    }
    return out;
}

void TC_Game1_TXS_LJS::OnCreate() {
    BaseGamePanel::OnCreate();
    // A damaged code in the scene still leaves a puzzle that can be solved.
    if (passWord.size() != kColumns) {
        Log::Error("TC_Game1_TXS_LJS: 密码应为4位，实际" + std::to_string(passWord.size()) + "位");
        // Short codes are padded and long ones cut, so {7, 2} becomes 7 2 0 0. Code() copies
        // exactly four entries and relies on this.
        passWord.resize(kColumns, 0);
    }
    for (int& d : passWord)
        if (d < 0 || d >= DigitWheel::kDigits) {
            Log::Error("TC_Game1_TXS_LJS: 密码数字无效 " + std::to_string(d));
            // A digit outside the wheel's range could never be dialled, so it becomes 0.
            d = 0;
        }
    // The wheels must exist before the image lookup and the turn binding below, which both use
    // them.
    nums = DigitWheel::FourOf(nums1, nums2, nums3, nums4);
    for (int k = 0; k < kColumns; ++k) {
        for (int d = 0; d < DigitWheel::kDigits; ++d) {
            engine::Node* n = nums[k].DigitNode(d);
            // A missing digit or image leaves an empty handle, which Paint skips.
            images[k][d] = n ? n->GetComponent<engine::Image>() : nullptr;
        }
    }
    DigitWheel::BindTurns(buttons, this, [this](int k) { Z_ClickMiMa(k); });
    UpdateLabel();
}

AT_TaskBase* TC_Game1_TXS_LJS::PanelTask() const {
    return aT_IssueTask_TXS_LJS.Get();
}

std::array<int, TC_Game1_TXS_LJS::kColumns> TC_Game1_TXS_LJS::Code() const {
    std::array<int, kColumns> code{};
    std::copy_n(passWord.begin(), kColumns, code.begin());
    return code;
}

// The indices are not checked here: k must be a column and digit a wheel digit.
void TC_Game1_TXS_LJS::Paint(int k, int digit, engine::Color c) {
    if (engine::Image* img = images[k][digit].Get()) img->SetColor(c);
}

void TC_Game1_TXS_LJS::UpdateLabel() {
    engine::Text* label = text_confirm.Get();
    if (!label) return;
    CFGMananger* cfg = CFGMananger::Instance();
    if (cfg) label->SetFontName(cfg->GetCurrentLanguageFont());
    // The label ends with the confirmations left, so a new try shows 5; without a config it is the
    // bare number.
    label->SetText((cfg ? cfg->GetDynamicText(kLabelTextID).text : std::string()) +
                   std::to_string(clickConfirmTimes));
}

// Switches whether the column images receive taps, apart from the buttons' interactable state;
// Reset has to turn both back on.
void TC_Game1_TXS_LJS::SetColumnTaps(bool on) {
    for (const auto& h : fourImages)
        if (engine::Image* img = h.Get()) img->SetRaycastTarget(on);
}

void TC_Game1_TXS_LJS::SetButtons(bool on) {
    ljsswap::SetInteractable(buttons, on);
}

void TC_Game1_TXS_LJS::ShowOpener(bool shown) {
    if (AT_IssueTask_TXS_LJS* task = aT_IssueTask_TXS_LJS.Get())
        task->ShowElementContent(shown);
    else
        Log::Error("TC_Game1_TXS_LJS: 没有设置密码任务");
}

void TC_Game1_TXS_LJS::OpenGameWindow(std::function<void()> callback) {
    BaseGamePanel::OpenGameWindow(std::move(callback));
    isOpen_ = true;
    // No skip while a win is on its way or a lost try waits for its answer.
    if (isSolved_ || clickConfirmTimes <= 0) return;
    OfferSkip(true);
}

void TC_Game1_TXS_LJS::CloseWindow() {
    // Read before the base call, so that it tells the state in which the close was asked for. A
    // locked close leaves isOpen_ set.
    const bool locked = IsCloseLocked();
    BaseGamePanel::CloseWindow();
    if (!locked) isOpen_ = false;
}

void TC_Game1_TXS_LJS::OnTaskTimeOut() {
    if (IsOpen()) CloseWindow();
    HideSkip();
}

void TC_Game1_TXS_LJS::Z_ClickMiMa(int k) {
    if (k < 0 || k >= kColumns) {
        Log::Error("TC_Game1_TXS_LJS: 转轮序号无效 " + std::to_string(k));
        return;
    }
    // The wheels rest once solved or out of confirmations.
    if (isSolved_ || clickConfirmTimes <= 0) return;
    if (isClickConfirm[k]) {
        // The paint must go before the turn, while clickTimes still names the coloured digit;
        // otherwise the old colour would show when the wheel comes round to it again.
        Paint(k, clickTimes[k], engine::Color::White());
        isClickConfirm[k] = false;
    }
    nums[k].Turn();
    // Read back from the wheel rather than counted here, so the two cannot drift apart.
    clickTimes[k] = nums[k].Shown();
}

void TC_Game1_TXS_LJS::Z_ClickConfirm() {
    if (isSolved_ || clickConfirmTimes <= 0) return;
    // Spent before the judging, so the fifth confirmation brings the count to 0 and locks the
    // input, yet can still win: the solved branch returns before the lose flow.
    --clickConfirmTimes;
    engine::Button* confirm = confirmButton.Get();
    if (clickConfirmTimes == 0) {
        if (confirm) confirm->SetInteractable(false);
        SetColumnTaps(false);
    }
    // Marks each column as coloured, so its next turn whitens the digit first.
    isClickConfirm.fill(true);
    UpdateLabel();
    const std::array<int, kColumns> colours = Judge(clickTimes, Code());
    for (int k = 0; k < kColumns; ++k) Paint(k, clickTimes[k], kColors[colours[k]]);
    if (DigitWheel::Reads(nums, passWord)) {
        // Set before the delay starts, so no turn, confirmation or skip can get in while the
        // pop-up is pending.
        isSolved_ = true;
        HideSkip();
        if (confirm) confirm->SetInteractable(false);
        SetColumnTaps(false);
        SetButtons(false);
        WinAfter(kResultDelay);
        return;
    }
    if (clickConfirmTimes > 0) return;
    // With the opener hidden, a player who closes the panel cannot reopen it before the answer;
    // Reset brings it back for a retry.
    ShowOpener(false);
    HideSkip();
    PXUtils::TimeTween(kResultDelay, {},
                       engine::Guard(this,
                                     [this] {
                                         // Timed out inside the delay: a retry paid for by an ad
                                         // would open nothing, so no pop-ups, only a fresh panel.
                                         if (TaskOver()) {
                                             Reset();
                                             return;
                                         }
                                         ShowPanelLoseFlow(
                                             kFailTextID, kAgainTextID, TaskSlot(),
                                             engine::Guard(this, [this] { Reset(); }),
                                             engine::Guard(this, [this] { GiveUp(); }));
                                     }))
        .SetTarget(this);
}

void TC_Game1_TXS_LJS::SkipGame() {
    // Blocks wheels and confirmations at once, whatever number of confirmations is left.
    isSolved_ = true;
    HideSkip();
    if (engine::Button* confirm = confirmButton.Get()) confirm->SetInteractable(false);
    SetColumnTaps(false);
    SetButtons(false);
    for (int k = 0; k < kColumns; ++k) {
        // The wheels are really moved to the code, so the panel shows a solved state, each digit
        // in the right-place colour, during the delay.
        nums[k].SetTo(passWord[k]);
        clickTimes[k] = nums[k].Shown();
        Paint(k, clickTimes[k], kColors[0]);
    }
    WinAfter(kResultDelay);
}

void TC_Game1_TXS_LJS::WinAfter(float delay) {
    ljsswap::ShowWinAfter(
        *this, delay, TaskSlot(), [this] { return TaskOver(); }, [this] { Win(); },
        [this] {
            // Reset does not touch this flag. Left true, it would keep the wheels and the confirm
            // button dead on the fresh panel.
            isSolved_ = false;
            Reset();
        });
}

void TC_Game1_TXS_LJS::Win() {
    // The player may have closed the panel while the pop-up showed.
    if (isOpen_) CloseWindow();
    ShowOpener(false);
    if (AT_IssueTask_TXS_LJS* task = aT_IssueTask_TXS_LJS.Get()) task->CompleteTask({0, 0, 0});
}

void TC_Game1_TXS_LJS::GiveUp() {
    // The task is failed before the window closes; the close is skipped if the player has already
    // shut the panel.
    if (AT_IssueTask_TXS_LJS* task = aT_IssueTask_TXS_LJS.Get()) task->TaskManualFail();
    if (isOpen_) CloseWindow();
}

void TC_Game1_TXS_LJS::Reset() {
    // A try paid for after the task ended (it timed out meanwhile) opens
    // nothing again.
    const AT_IssueTask_TXS_LJS* task = aT_IssueTask_TXS_LJS.Get();
    // Decides only whether the skip and the opener return; the wheels and counters below are reset
    // even for an ended task.
    const bool live = task && !task->IsTaskOver();
    if (live) {
        if (engine::Button* skip = skipButton.Get())
            if (isOpen_) skip->GetNode()->SetActive(true);
        // Without the opener a player who closed the panel could not retry.
        ShowOpener(true);
    }
    for (int k = 0; k < kColumns; ++k) {
        // Whitens the whole column and not just the shown digit, so no colour from an earlier
        // confirmation can turn up later.
        for (int d = 0; d < DigitWheel::kDigits; ++d) Paint(k, d, engine::Color::White());
        nums[k].SetTo(0);
        // Must match the wheel's 0 above, as judging reads clickTimes while the win check reads
        // the wheels.
        clickTimes[k] = 0;
    }
    isClickConfirm.fill(false);
    // Restored before the label is redrawn, which would otherwise still show the old count.
    clickConfirmTimes = kConfirms;
    UpdateLabel();
    if (engine::Button* confirm = confirmButton.Get()) confirm->SetInteractable(true);
    SetButtons(true);
    SetColumnTaps(true);
}

QV_COMPONENT(TC_Game1_TXS_LJS);
