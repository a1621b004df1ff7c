/*
 * Gates the buttons of the first stage and turns a press on one into opening the second stage's
 * window. Arming the task runs InitGame on this panel and on panel2, so both are set up together;
 * its end locks them again. panel2 is looked up at each use, and an empty handle just skips that
 * step.
 */
#include "cities/AH/TC_Game13_XZSJQ_AH.h"

#include "cities/AH/AHSteps.h"
#include "cities/AH/AT_IssueTask_XZSJQ_AH.h"
#include "cities/AH/TC_Game13_XZSJQ2_AH.h"
#include "engine/content/ComponentTypes.h"

void TC_Game13_XZSJQ_AH::Describe(engine::Fields<TC_Game13_XZSJQ_AH>& f) {
    using T = TC_Game13_XZSJQ_AH;
    f.Base<BaseGamePanel>();
    f.Field("teleBtns", &T::teleBtns);
    f.Field("panel2", &T::panel2);
    f.Field("task", &T::task);
}

TC_Game13_XZSJQ_AH::TC_Game13_XZSJQ_AH() {
    defaultSlot = 13;
}

AT_TaskBase* TC_Game13_XZSJQ_AH::PanelTask() const {
    return task.Get();
}

void TC_Game13_XZSJQ_AH::OnCreate() {
    BaseGamePanel::OnCreate();
    ChangeBtnState(false);
}

void TC_Game13_XZSJQ_AH::OnTaskArmed(AT_TaskBase& armed) {
    (void)armed;
    InitGame();
    if (TC_Game13_XZSJQ2_AH* w = panel2.Get()) w->InitGame();
}

void TC_Game13_XZSJQ_AH::OnTaskTimeOut() {
    ChangeBtnState(false);
    if (TC_Game13_XZSJQ2_AH* w = panel2.Get()) {
        w->ChangeBtnState(false);
        w->CloseWindow();
    }
}

void TC_Game13_XZSJQ_AH::InitGame() {
    // InitGame runs at each arming, so the flag keeps the presses from being bound twice.
    if (!bound_) {
        bound_ = true;
        nodesteps::BindPresses(teleBtns, this, [this](int i) { ClickTele(i); });
    }
    ChangeBtnState(true);
}

void TC_Game13_XZSJQ_AH::ClickTele(int index) {
    (void)index;
    if (TC_Game13_XZSJQ2_AH* w = panel2.Get()) w->OpenWindow({});
}

void TC_Game13_XZSJQ_AH::ChangeBtnState(bool on) {
    ahsteps::SetPressable(teleBtns, on);
}

QV_COMPONENT(TC_Game13_XZSJQ_AH);
