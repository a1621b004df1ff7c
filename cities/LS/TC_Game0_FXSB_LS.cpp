/*
 * Runs a digit lock whose state is the text on its buttons. A tap goes to ClickPWDOfIndex, which
 * steps one digit and calls CheckResult; that compares the digits with pwds and either allows taps
 * again or goes on to Win. SkipGame writes the code itself and ends in the same Win. isCanClick
 * gates the taps, and solved_ rules out a skip after the win.
 */
#include "cities/LS/TC_Game0_FXSB_LS.h"

#include <string>

#include "cities/LS/AT_Issue_FoXiangShouBan.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/ui/Text.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void TC_Game0_FXSB_LS::Describe(engine::Fields<TC_Game0_FXSB_LS>& f) {
    using T = TC_Game0_FXSB_LS;
    f.Base<BaseGamePanel>();
    f.Field("pwd_btns", &T::pwd_btns);
    f.Field("skip_btn", &T::skip_btn);
    f.Field("taskComp", &T::taskComp);
    f.Method("OnclickSkipButton", &T::OnclickSkipButton);
}

TC_Game0_FXSB_LS::TC_Game0_FXSB_LS() {
    defaultSlot = 0;
}

AT_TaskBase* TC_Game0_FXSB_LS::PanelTask() const {
    return taskComp.Get();
}

// Needed before a win: without taskComp the panel would still close, but no task would be
// completed.
void TC_Game0_FXSB_LS::InitTC(AT_Issue_FoXiangShouBan& task) {
    taskComp = &task;
}

void TC_Game0_FXSB_LS::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    PXUtils::Show(skip_btn.Get());
}

void TC_Game0_FXSB_LS::InitPanel() {
    BaseGamePanel::InitPanel();
    isInit = true;
    for (int i = 0; i < static_cast<int>(pwd_btns.size()); ++i)
        if (engine::Button* b = pwd_btns[i].Get())
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { ClickPWDOfIndex(i); }));
}

void TC_Game0_FXSB_LS::CloseWindow() {
    PXUtils::Hide(skip_btn.Get());
    BaseGamePanel::CloseWindow();
}

namespace {

// The digit sits on the button's first child. A missing button, child or Text gives null, which
// Digit reads as 0 and SetDigit ignores.
engine::Text* DigitText(const engine::Button* b) {
    engine::Node* n = b ? b->GetNode() : nullptr;
    return n && n->ChildCount() > 0 ? n->GetChild(0)->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

int TC_Game0_FXSB_LS::Digit(int i) const {
    engine::Text* t = DigitText(nodesteps::At(pwd_btns, i));
    return t ? PXUtils::StringToInt(t->GetText()) : 0;
}

void TC_Game0_FXSB_LS::SetDigit(int i, int digit) {
    if (engine::Text* t = DigitText(nodesteps::At(pwd_btns, i))) t->SetText(std::to_string(digit));
}

void TC_Game0_FXSB_LS::ClickPWDOfIndex(int i) {
    if (!isCanClick || i < 0 || i >= static_cast<int>(pwd_btns.size())) return;
    isCanClick = false;
    // From 2 7 1 5, a tap on button 3 makes next 6; the digits then match pwds and CheckResult
    // wins.
    const int next = Digit(i) + 1;
    SetDigit(i, next > 9 ? 0 : next);
    CheckResult();
}

void TC_Game0_FXSB_LS::CheckResult() {
    for (int i = 0; i < static_cast<int>(pwds.size()); ++i)
        if (Digit(i) != pwds[i]) {
            isCanClick = true;
            return;
        }
    // Solved: isCanClick stays false, so the lock takes no more taps.
    Win();
}

void TC_Game0_FXSB_LS::Win() {
    solved_ = true;
    PXUtils::Hide(skip_btn.Get());
    // Both steps wait for the pop-up's callback, and the panel is closed before the task
    // completes.
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            if (AT_Issue_FoXiangShouBan* task = taskComp.Get())
                                task->CompleteTask({0, 0, 0});
                        }));
}

// Only writes the texts and doesn't check them, so the caller has to start the win itself.
void TC_Game0_FXSB_LS::AtuoSucc() {
    for (int i = 0; i < static_cast<int>(pwds.size()); ++i) SetDigit(i, pwds[i]);
}

void TC_Game0_FXSB_LS::SkipGame() {
    // Taps are shut off before the digits change, so none can move the lock off its code while the
    // pop-up shows.
    isCanClick = false;
    AtuoSucc();
    Win();
}

QV_COMPONENT(TC_Game0_FXSB_LS);
