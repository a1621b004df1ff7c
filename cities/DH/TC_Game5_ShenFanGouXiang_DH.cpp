/*
 * Runs a lock of digit wheels that counts as solved when a tap makes the shown digits match
 * password. OnCreate repairs the code, shows the starting digits and binds the wheel buttons; each
 * tap advances one wheel in Z_ClickMiMa and tests the whole code. A match goes to Solve, then
 * through the success pop-up to GameEnd, which opens the chest and closes the panel. Nothing below
 * clears isSolved_, so a solved lock ignores later taps and offers no skip.
 */
#include "cities/DH/TC_Game5_ShenFanGouXiang_DH.h"

#include <string>

#include "cities/DH/AT_TaskBase_SFGX_DH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "foundation/PXUtils.h"
#include "foundation/startup/TipsMgr.h"
#include "level/LevelCommonEffectMgr.h"

using engine::Log;

void TC_Game5_ShenFanGouXiang_DH::Describe(engine::Fields<TC_Game5_ShenFanGouXiang_DH>& f) {
    using T = TC_Game5_ShenFanGouXiang_DH;
    f.Base<BaseGamePanel>();
    f.Field("nums1", &T::nums1);
    f.Field("nums2", &T::nums2);
    f.Field("nums3", &T::nums3);
    f.Field("nums4", &T::nums4);
    f.Field("mima_buttons", &T::mima_buttons);
    f.Field("aT_TaskBase_SFGX_DH", &T::aT_TaskBase_SFGX_DH);
    f.Field("password", &T::password);
    f.Field("skipButton", &T::skipButton);
    f.Method("Z_CopyNums", &TC_Game5_ShenFanGouXiang_DH::Z_CopyNums);
}

TC_Game5_ShenFanGouXiang_DH::TC_Game5_ShenFanGouXiang_DH() {
    defaultSlot = kSlot;
}

void TC_Game5_ShenFanGouXiang_DH::OnCreate() {
    BaseGamePanel::OnCreate();
    // Gathers the four scene lists under a wheel index, so nums[w][d] is digit d of wheel w. This
    // must come before the first ShowDigit.
    nums = {nums1, nums2, nums3, nums4};
    // A damaged code in the scene still leaves a lock that can be opened.
    if (password.size() != kWheels) {
        Log::Error("TC_Game5_ShenFanGouXiang_DH: 密码应为4位，实际" +
                   std::to_string(password.size()) + "位");
        // Short codes are padded with zeros and long ones cut: 7, 3 becomes 7, 3, 0, 0.
        password.resize(kWheels, 0);
    }
    for (int& d : password)
        if (d < 0 || d >= kDigits) {
            Log::Error("TC_Game5_ShenFanGouXiang_DH: 密码数字无效 " + std::to_string(d));
            d = 0;
        }
    for (int w = 0; w < kWheels; ++w) {
        if (nums[w].size() != kDigits)
            Log::Error("TC_Game5_ShenFanGouXiang_DH: 第" + std::to_string(w) +
                       "个转轮应有10个数字");
        // Switches off each digit but the current one, whatever the scene had left visible.
        for (int d = 0; d < kDigits; ++d) ShowDigit(w, d, d == clickTimes[w]);
    }
    // Scene calls carry no argument: each wheel button is bound to its index.
    for (size_t i = 0; i < mima_buttons.size(); ++i) {
        engine::Button* b = mima_buttons[i].Get();
        if (!b) continue;
        const int index = static_cast<int>(i);
        b->Clicked().Add(engine::Guard(this, [this, index] { Z_ClickMiMa(index); }));
    }
}

// Out-of-range requests are dropped, so a wheel with too few digit nodes shows a blank for the
// absent ones but still counts.
void TC_Game5_ShenFanGouXiang_DH::ShowDigit(int wheel, int digit, bool shown) {
    if (wheel < 0 || wheel >= kWheels) return;
    const auto& digits = nums[wheel];
    if (digit < 0 || static_cast<size_t>(digit) >= digits.size()) return;
    if (engine::Node* n = digits[digit].Get()) n->SetActive(shown);
}

void TC_Game5_ShenFanGouXiang_DH::SetWheelsActive(bool active) {
    for (const auto& h : mima_buttons)
        if (engine::Button* b = h.Get()) b->SetInteractable(active);
}

bool TC_Game5_ShenFanGouXiang_DH::IsCodeSet() const {
    for (int w = 0; w < kWheels; ++w)
        if (clickTimes[w] != password[w]) return false;
    return true;
}

void TC_Game5_ShenFanGouXiang_DH::OpenGameWindow(std::function<void()> callback) {
    BaseGamePanel::OpenGameWindow(std::move(callback));
    isOpen_ = true;
    // A solved lock offers no skip while its chest is opening.
    if (isSolved_) return;
    if (engine::Button* skip = skipButton.Get()) skip->SetInteractable(true);
    OfferSkip(true);
}

void TC_Game5_ShenFanGouXiang_DH::CloseWindow() {
    BaseGamePanel::CloseWindow();
    isOpen_ = false;
}

void TC_Game5_ShenFanGouXiang_DH::Z_ClickMiMa(int index) {
    if (index < 0 || index >= kWheels) {
        Log::Error("TC_Game5_ShenFanGouXiang_DH: 转轮序号无效 " + std::to_string(index));
        return;
    }
    if (isSolved_) return;
    // The old digit is hidden before the count moves on, since clickTimes is what names it. The
    // step wraps: after 9 comes 0.
    ShowDigit(index, clickTimes[index], false);
    clickTimes[index] = (clickTimes[index] + 1) % kDigits;
    ShowDigit(index, clickTimes[index], true);
    if (IsCodeSet()) Solve(kOpenDelay);
}

void TC_Game5_ShenFanGouXiang_DH::Solve(float delay) {
    // Set before the delay starts, so a tap during the wait cannot change the code or solve the
    // lock twice.
    isSolved_ = true;
    HideSkip();
    SetWheelsActive(false);
    auto showSuccess = engine::Guard(this, [this] {
        LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
        ChallangeSucTC* suc = popups ? popups->GetChallangeSucTC_YJTc() : nullptr;
        auto end = engine::Guard(this, [this] { GameEnd(); });
        if (!suc) {
            // Without the pop-up the chest must still open.
            Log::Error("TC_Game5_ShenFanGouXiang_DH: 没有成功弹窗");
            end();
            return;
        }
        suc->OpenWindow(end, kSlot);
    });
    if (delay > 0)
        PXUtils::TimeTween(delay, {}, showSuccess).SetTarget(this);
    else
        showSuccess();
}

// Serves both as the pop-up's callback and as the direct path without one. The chest is told to
// open before the panel closes.
void TC_Game5_ShenFanGouXiang_DH::GameEnd() {
    if (AT_TaskBase_SFGX_DH* task = aT_TaskBase_SFGX_DH.Get())
        task->OpenBaoXiang();
    else
        Log::Error("TC_Game5_ShenFanGouXiang_DH: 没有设置宝箱任务");
    // The player may have closed the panel while the pop-up showed.
    if (isOpen_) CloseWindow();
}

void TC_Game5_ShenFanGouXiang_DH::Z_CopyNums() {
    TipsMgr::Toast(kCopiedTextID, true);
    engine::Application::SetClipboardText(kCopiedNumber);
}

QV_COMPONENT(TC_Game5_ShenFanGouXiang_DH);
