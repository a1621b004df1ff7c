/*
 * Lets the player set a code on wheels and settles the box's task with it. InitPanel stores the
 * task, binds the buttons and opens the window; taps change _clickcount, from which both the
 * pictures and the code text are made. Confirming compares that text with the task's currectVlaue
 * and shows a win or failure pop-up, whose callback settles the task, updates the box and closes
 * the window. The skip joins the same path at the win pop-up.
 */
#include "cities/SZ/SZ_TC_07_ChooseNumberPanel.h"

#include "cities/SZ/SZ_AT07.h"
#include "cities/SZ/SZ_TC_07.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

using engine::Log;

void SZ_TC_07_ChooseNumberPanel::Describe(engine::Fields<SZ_TC_07_ChooseNumberPanel>& f) {
    using T = SZ_TC_07_ChooseNumberPanel;
    f.Base<SZ_OverlayWindow>();
    f.Field("buttons", &T::buttons);
    f.Field("touristValues", &T::touristValues);
    f.Field("chooseValuesSp", &T::chooseValuesSp);
    f.Field("buttonComfirm", &T::buttonComfirm);
}

const std::vector<int>& SZ_TC_07_ChooseNumberPanel::SkipDigits() {
    static const std::vector<int> digits{6, 8, 3, 7};
    return digits;
}

AT_TaskBase* SZ_TC_07_ChooseNumberPanel::WindowTask() const {
    return _at07.Get();
}

void SZ_TC_07_ChooseNumberPanel::InitButton() {
    if (buttons.size() != static_cast<size_t>(kWheels) ||
        touristValues.size() != static_cast<size_t>(kWheels))
        Log::Error("SZ_TC_07_ChooseNumberPanel: 需要4个转轮按钮和数字图片");
    // Bounded by the list as well as by kWheels, so a short list binds the buttons it has. The id
    // is captured by value, since each listener needs its own wheel after the loop has ended.
    for (int i = 0; i < kWheels && i < static_cast<int>(buttons.size()); ++i) {
        if (engine::Button* b = buttons[i].Get())
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { ClickNumber(i); }));
        // The digits outlive a closed window, so the pictures are drawn from them again at each
        // opening.
        ShowWheel(i);
    }
    if (engine::Button* b = buttonComfirm.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { Btn_ClickComfirm(); }));
    if (engine::Button* b = closeButton.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { ClosePanel(); }));
    if (engine::Button* b = jumpGameButton.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { JumpGame(); }));
}

void SZ_TC_07_ChooseNumberPanel::InitPanel(SZ_AT07& at, SZ_TC_07& tc) {
    // Stored before the window opens, as the result callbacks reach the box through it. The
    // one-argument overload leaves it unchanged.
    _tc07 = &tc;
    InitPanel(at);
}

void SZ_TC_07_ChooseNumberPanel::InitPanel(AT_IssueTask& task) {
    _at07 = dynamic_cast<SZ_AT07*>(&task);
    if (!_at07) Log::Error("SZ_TC_07_ChooseNumberPanel: 任务不是SZ_AT07");
    InitButton();
    OpenPanel();
}

void SZ_TC_07_ChooseNumberPanel::SetInputsInteractable(bool on) {
    for (const auto& h : buttons)
        if (engine::Button* b = h.Get()) b->SetInteractable(on);
    if (engine::Button* b = buttonComfirm.Get()) b->SetInteractable(on);
}

void SZ_TC_07_ChooseNumberPanel::OpenPanel() {
    // Confirming and closing both switch the inputs off; without this a reopened window would have
    // dead wheels.
    SetInputsInteractable(true);
    SZ_OverlayWindow::OpenPanel();
}

void SZ_TC_07_ChooseNumberPanel::ClosePanel() {
    SetInputsInteractable(false);
    SZ_OverlayWindow::ClosePanel();
}

void SZ_TC_07_ChooseNumberPanel::ShowWheel(int id) {
    if (id < 0 || id >= kWheels || id >= static_cast<int>(touristValues.size())) return;
    engine::Image* img = touristValues[id].Get();
    const int digit = _clickcount[id];
    // With too few sprites the wheel keeps its old picture, though its digit still counts in the
    // code.
    if (img && digit < static_cast<int>(chooseValuesSp.size()))
        img->SetSprite(chooseValuesSp[digit]);
}

void SZ_TC_07_ChooseNumberPanel::ClickNumber(int id) {
    if (id < 0 || id >= kWheels) return;
    _clickcount[id] = (_clickcount[id] + 1) % 10;
    ShowWheel(id);
}

std::string SZ_TC_07_ChooseNumberPanel::Code() const {
    std::string code;
    // Joined as text, so leading zeros count: wheels 0, 0, 4, 2 give "0042", not "42".
    for (int digit : _clickcount) code += std::to_string(digit);
    return code;
}

bool SZ_TC_07_ChooseNumberPanel::CheckingVlaueIsCorrect() const {
    const SZ_AT07* at = _at07.Get();
    // Without a task no code is right.
    return at && Code() == at->currectVlaue;
}

void SZ_TC_07_ChooseNumberPanel::SetClickValues(const std::vector<int>& values) {
    // Values are taken as they come and must be single digits 0 to 9, as they index the sprites
    // and each fills one place of the code. A shorter list leaves the remaining wheels as they
    // were.
    for (int i = 0; i < kWheels && i < static_cast<int>(values.size()); ++i) {
        _clickcount[i] = values[i];
        ShowWheel(i);
    }
}

void SZ_TC_07_ChooseNumberPanel::Btn_ClickComfirm() {
    // A code confirmed after the task ended counts nothing; the window closes.
    if (!IsLive()) {
        ClosePanel();
        return;
    }
    // The result is fixed here, before the pop-up; the callbacks don't compare the code again.
    const bool right = CheckingVlaueIsCorrect();
    // The skip is withdrawn too, so it can't bring a second result while the pop-up is up.
    FlashJumpButton(false);
    // One result per confirm: the inputs wait for the pop-up's answer.
    SetInputsInteractable(false);
    if (right) {
        panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { ManualCloseTaskSuccess(); }));
        return;
    }
    ShowPanelFail(std::string(), -1, engine::Guard(this, [this] { ManualCloseTaskFailure(); }));
}

void SZ_TC_07_ChooseNumberPanel::ManualCloseTaskSuccess() {
    SZ_AT07* at = _at07.Get();
    // A code right after the time-out opens nothing.
    if (at && !at->IsTaskOver()) {
        // The box opens only together with the completion; if the task is gone or over, the window
        // just closes.
        at->CompleteTask({0, 0, 0});
        if (SZ_TC_07* tc = _tc07.Get()) tc->FlashBox(true, false);
    }
    ClosePanel();
}

void SZ_TC_07_ChooseNumberPanel::ManualCloseTaskFailure() {
    if (SZ_AT07* at = _at07.Get()) at->TaskManualFail();
    // The box goes closed and dead, so the failed task can't be tried again from it.
    if (SZ_TC_07* tc = _tc07.Get()) tc->FlashBox(false, false);
    ClosePanel();
}

void SZ_TC_07_ChooseNumberPanel::OnViewAdCompleted(bool success) {
    if (!success) return;
    // The digits are for show: the win below follows without comparing them with the task's code.
    SetClickValues(SkipDigits());
    FlashJumpButton(false);
    SetInputsInteractable(false);
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { ManualCloseTaskSuccess(); }));
}

QV_COMPONENT(SZ_TC_07_ChooseNumberPanel);
