/*
 * Drives a box through three looks, each set by FlashBox: closed and dead at creation, after a
 * time-out or after a wrong code, closed and tappable once the task is armed, open and dead after
 * the win. A tap hands the task and this panel to the number window, which reports its result by
 * calling FlashBox back.
 */
#include "cities/SZ/SZ_TC_07.h"

#include "cities/SZ/SZ_AT07.h"
#include "cities/SZ/SZ_TC_07_ChooseNumberPanel.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

void SZ_TC_07::Describe(engine::Fields<SZ_TC_07>& f) {
    using T = SZ_TC_07;
    f.Base<BaseGamePanel>();
    f.Field("boxButton", &T::boxButton);
    f.Field("boxClose", &T::boxClose);
    f.Field("boxOpen", &T::boxOpen);
    f.Field("At07", &T::At07);
    f.Field("Tc07ChooseNumberPanel", &T::Tc07ChooseNumberPanel);
}

SZ_TC_07::SZ_TC_07() {
    defaultSlot = kSlotDefault;
}

AT_TaskBase* SZ_TC_07::PanelTask() const {
    return At07.Get();
}

void SZ_TC_07::OnCreate() {
    BaseGamePanel::OnCreate();
    FlashBox(false, false);
}

void SZ_TC_07::InitPanel() {
    BaseGamePanel::InitPanel();
    if (engine::Button* box = boxButton.Get())
        box->ReplaceClickListeners(engine::Guard(this, [this] { Btn_BoxClick(); }));
}

void SZ_TC_07::Init(SZ_AT07& at) {
    At07 = &at;
}

void SZ_TC_07::AttachTask(AT_TaskBase& task) {
    // A task of another type is only logged, and At07 keeps the task it had before.
    if (auto* at = dynamic_cast<SZ_AT07*>(&task))
        Init(*at);
    else
        engine::Log::Error("SZ_TC_07: 任务不是SZ_AT07");
}

void SZ_TC_07::OnTaskArmed(AT_TaskBase& task) {
    AttachTask(task);
    FlashBox(false, true);
}

void SZ_TC_07::OnTaskTimeOut() {
    FlashBox(false, false);
    // The window may be open over the box, so it is told of the time-out as well.
    if (SZ_TC_07_ChooseNumberPanel* window = Tc07ChooseNumberPanel.Get()) window->OnTaskTimeOut();
}

void SZ_TC_07::Btn_BoxClick() {
    SZ_TC_07_ChooseNumberPanel* window = Tc07ChooseNumberPanel.Get();
    SZ_AT07* at = At07.Get();
    // Both are needed: the window checks the code against the task and changes the box's look
    // through this panel.
    if (!window || !at) {
        engine::Log::Error("SZ_TC_07: 没有设置数字窗口或任务");
        return;
    }
    window->InitPanel(*at, *this);
}

void SZ_TC_07::FlashBox(bool isshow, bool isclick) {
    if (engine::Node* n = boxClose.Get()) n->SetActive(!isshow);
    if (engine::Node* n = boxOpen.Get()) n->SetActive(isshow);
    if (engine::Button* box = boxButton.Get()) box->SetInteractable(isclick);
}

QV_COMPONENT(SZ_TC_07);
