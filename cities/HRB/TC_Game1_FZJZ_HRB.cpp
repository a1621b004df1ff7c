/*
 * Opens the pairs window from the panel's button and keeps the scene behind it from taking taps
 * meanwhile. Opening switches off the chat control's boxes and the giver's two boxes, and the
 * callback handed to OpenWindow switches them back. GameSuc ends the game by locking the button
 * and showing the souvenir.
 */
#include "cities/HRB/TC_Game1_FZJZ_HRB.h"

#include "cities/HRB/AT_Task5_FZJZ_HRB.h"
#include "cities/HRB/TC_Game1_FZJZ_JZXXL_HRB.h"
#include "cities/HRB/TaskSteps_HRB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/tasks/AT_TriggerElement.h"

using engine::Log;

void TC_Game1_FZJZ_HRB::Describe(engine::Fields<TC_Game1_FZJZ_HRB>& f) {
    using T = TC_Game1_FZJZ_HRB;
    f.Base<BaseGamePanel>();
    f.Field("gameJZ", &T::gameJZ);
    f.Field("control", &T::control);
    f.Field("button_jianzhi", &T::button_jianzhi);
    f.Field("aT_Task5_FZJZ_HRB", &T::aT_Task5_FZJZ_HRB);
    f.Field("aT_Task13_BLG_HRB", &T::aT_Task13_BLG_HRB);
    f.Method("Z_Btnclick_OpenWindow", &T::Z_Btnclick_OpenWindow);
}

// The task's own achievementID wins; kSlot serves only when no task is linked.
int TC_Game1_FZJZ_HRB::Slot() const {
    const AT_Task5_FZJZ_HRB* task = aT_Task5_FZJZ_HRB.Get();
    return task ? task->achievementID : kSlot;
}

void TC_Game1_FZJZ_HRB::Z_Btnclick_OpenWindow() {
    if (hrbsteps::SlotFinished(Slot())) {
        hrbsteps::ShowToast(kFinishedTextID);
        return;
    }
    if (isGameOver) return;
    TC_Game1_FZJZ_JZXXL_HRB* window = gameJZ.Get();
    if (!window) {
        Log::Error("TC_Game1_FZJZ_HRB: 没有设置剪纸窗口");
        return;
    }
    // Needed for the saved box states too: a second SetTriggerBoxes(false) would record the boxes
    // as already off, and closing would then leave them off.
    if (window->IsOpen()) return;
    // Init runs once, before the first opening; later openings reuse the prepared window.
    if (!isFirst) {
        window->Init();
        isFirst = true;
    }
    SetTriggerBoxes(false);
    window->OpenWindow(engine::Guard(this, [this] {
        if (TC_ChatControl* c = control.Get()) c->SetChatBoxState(true);
        SetTriggerBoxes(true);
    }));
    if (TC_ChatControl* c = control.Get()) c->SetChatBoxState(false);
}

void TC_Game1_FZJZ_HRB::SetTriggerBoxes(bool on) {
    AT_IssueTask* task = aT_Task13_BLG_HRB.Get();
    AT_TriggerElement* giver = task ? task->triggerEle.Get() : nullptr;
    if (!giver) return;
    ::ElementContent* boxes[2] = {giver->ElementContent(), giver->TaskIconElement()};
    for (size_t i = 0; i < 2; ++i) {
        engine::BoxCollider2D* box = boxes[i] ? boxes[i]->Box2D() : nullptr;
        if (!box) continue;
        // Reopening gives back what the giver had: a giver whose task has
        // ended keeps its tap area off.
        if (!on) triggerBoxWas_[i] = box->Enabled();
        boxes[i]->SetBoxState(on ? triggerBoxWas_[i] : false);
    }
}

void TC_Game1_FZJZ_HRB::GameSuc() {
    if (engine::Button* b = button_jianzhi.Get()) b->SetInteractable(false);
    // Makes Z_Btnclick_OpenWindow return early even if the slot does not yet count as finished.
    isGameOver = true;
    hrbsteps::ShowSouvenir(aT_Task5_FZJZ_HRB.Get(), "TC_Game1_FZJZ_HRB");
}

QV_COMPONENT(TC_Game1_FZJZ_HRB);
