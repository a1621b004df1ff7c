/*
 * Finds the mound's tappable top by node name and passes its taps, with the mound itself as
 * argument, to whatever callback its owner has set.
 */
#include "cities/SY/AT_Task_11_TuDui_SY.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

void AT_Task_11_TuDui_SY::Describe(engine::Fields<AT_Task_11_TuDui_SY>& f) {
    (void)f;
}

void AT_Task_11_TuDui_SY::OnCreate() {
    top = GetNode()->Find("顶");
    engine::Node* t = top.Get();
    topContent = t ? t->GetComponentInChildren<::ElementContent>(true) : nullptr;
    ::ElementContent* content = topContent.Get();
    if (!content) {
        engine::Log::Error("AT_Task_11_TuDui_SY: 土堆没有可点击的顶 " + GetNode()->Name());
        return;
    }
    // The callback is read at tap time, so it may be set after OnCreate; until then a tap does
    // nothing.
    content->AddL_ClickAction(engine::Action::From(engine::Guard(this, [this] {
        if (clickCallBack) clickCallBack(this);
    })));
}

void AT_Task_11_TuDui_SY::HideDong() {
    if (engine::Node* t = top.Get()) t->SetActive(false);
}

QV_COMPONENT(AT_Task_11_TuDui_SY);
