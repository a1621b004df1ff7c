/*
 * Runs a dial lock whose digits live in passward_dic, while the button images only display them. A
 * tap goes through ClickButtonOfIndex, which steps one digit, redraws it and lets CheckResult
 * compare all dials with password. Solving by taps or by skipping sets isSolved_, which stops the
 * dials and the skip offer, and both ways end in OpenCabinet, which completes the task.
 */
#include "cities/HGSPB/TC_Game3_GuiCui_HGSPB.h"

#include <string>
#include <utility>

#include "cities/HGSPB/AT_BaseTask_GC_HGSPB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "level/minigames/DigitWheel.h"
#include "level/minigames/PanelSteps.h"

void TC_Game3_GuiCui_HGSPB::Describe(engine::Fields<TC_Game3_GuiCui_HGSPB>& f) {
    using T = TC_Game3_GuiCui_HGSPB;
    f.Base<BaseGamePanel>();
    f.Field("buttons", &T::buttons);
    f.Field("sprites", &T::sprites);
    f.Field("skip_btn", &T::skip_btn);
    f.Field("taskComp", &T::taskComp);
}

TC_Game3_GuiCui_HGSPB::TC_Game3_GuiCui_HGSPB() {
    defaultSlot = kSlot;
}

using engine::Log;

AT_TaskBase* TC_Game3_GuiCui_HGSPB::PanelTask() const {
    return taskComp.Get();
}

void TC_Game3_GuiCui_HGSPB::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    // Offered again at each opening until the lock is solved.
    if (!isSolved_) OfferSkip(true);
}

void TC_Game3_GuiCui_HGSPB::InitPanel() {
    BaseGamePanel::InitPanel();
    if (buttons.size() != kDials)
        Log::Error("TC_Game3_GuiCui_HGSPB: 转盘数量应为4，实际" + std::to_string(buttons.size()));
    for (int k = 0; k < static_cast<int>(buttons.size()); ++k) passward_dic[k] = 0;
    DigitWheel::BindTurns(buttons, this, [this](int k) { ClickButtonOfIndex(k); });
}

// A dial without an entry reads as 0, the same as its starting digit.
int TC_Game3_GuiCui_HGSPB::Digit(int k) const {
    auto it = passward_dic.find(k);
    return it == passward_dic.end() ? 0 : it->second;
}

// Changes the picture only; the stored digit is the caller's business. A missing image or sprite
// is logged and the old picture stays.
void TC_Game3_GuiCui_HGSPB::ShowDigit(int k, int digit) {
    engine::Button* b = k >= 0 && k < static_cast<int>(buttons.size()) ? buttons[k].Get() : nullptr;
    engine::Image* img = b ? b->GetNode()->GetComponent<engine::Image>() : nullptr;
    if (!img || digit < 0 || digit >= static_cast<int>(sprites.size())) {
        Log::Error("TC_Game3_GuiCui_HGSPB: 无法显示转盘" + std::to_string(k) + "的数字" +
                   std::to_string(digit));
        return;
    }
    img->SetSprite(sprites[digit]);
}

void TC_Game3_GuiCui_HGSPB::ClickButtonOfIndex(int idx) {
    if (isSolved_ || idx < 0 || idx >= kDials) return;
    const int digit = (Digit(idx) + 1) % DigitWheel::kDigits;
    ShowDigit(idx, digit);
    // Stored before CheckResult, which reads the map. With the dials at 4, 1, 8, 5, a tap on dial
    // 3 stores 6 and solves the lock.
    passward_dic[idx] = digit;
    CheckResult();
}

void TC_Game3_GuiCui_HGSPB::CheckResult() {
    if (isSolved_) return;
    for (int k = 0; k < kDials; ++k)
        if (Digit(k) != password[k]) return;
    // Set before the pop-up, so taps made while it shows cannot change the dials or win again.
    isSolved_ = true;
    HideSkip();
    // After a win by taps the cabinet waits for the pop-up's callback and opens once the panel has
    // been told to close.
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            OpenCabinet();
                        }));
}

void TC_Game3_GuiCui_HGSPB::SkipGame() {
    isSolved_ = true;
    HideSkip();
    for (int k = 0; k < kDials; ++k) ShowDigit(k, password[k]);
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { CloseWindow(); }));
    // Here the cabinet opens at once, without waiting for the pop-up; only the closing of the
    // panel is left to the callback.
    OpenCabinet();
}

void TC_Game3_GuiCui_HGSPB::OpenCabinet() {
    AT_BaseTask_GC_HGSPB* task = taskComp.Get();
    if (!task) {
        Log::Error("TC_Game3_GuiCui_HGSPB: 没有设置柜子任务");
        return;
    }
    // The souvenir is optional; without one the task is still completed.
    if (AT_CollectElement* souvenir = task->finishElement.Get()) souvenir->Show();
    task->CompleteTask();
}

QV_COMPONENT(TC_Game3_GuiCui_HGSPB);
