/*
 * Binds each person's answer bubbles to a right or a wrong outcome and ties the question dialogs
 * to the stages of the base task. InitTask shuts the answer boxes; the grant schedules AfterGrant,
 * which binds them by rightBtn and opens the dialogs. A right answer goes to the base item click,
 * a wrong one to the fail panel.
 */
#include "cities/SH/AT_IssueTask_JDHCB_SH.h"

#include "cities/SH/AT_TaskItem_JDHCB_SH.h"
#include "cities/SH/SHSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_JDHCB_SH::Describe(engine::Fields<AT_IssueTask_JDHCB_SH>& f) {
    f.Base<AT_IssueTask>();
}

AT_TaskItem_JDHCB_SH* AT_IssueTask_JDHCB_SH::Person(int i) const {
    return dynamic_cast<AT_TaskItem_JDHCB_SH*>(ItemAt(i));
}

void AT_IssueTask_JDHCB_SH::InitTask() {
    AT_IssueTask::InitTask();
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem_JDHCB_SH* p = Person(i))
            for (const auto& h : p->btns)
                if (::ElementContent* c = h.Get()) c->SetBoxState(false);
}

void AT_IssueTask_JDHCB_SH::OnTriggerGranted() {
    // After the base grant (its InitATItem) the questions show.
    shsteps::After(*this, 0, [this] { AfterGrant(); });
}

// Runs as a scheduled step, so the task may have ended since the grant; nothing is bound or shown
// then.
void AT_IssueTask_JDHCB_SH::AfterGrant() {
    if (IsTaskOver()) return;
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem_JDHCB_SH* p = Person(i);
        if (!p) continue;
        for (int b = 0; b < static_cast<int>(p->btns.size()); ++b)
            if (::ElementContent* c = p->btns[static_cast<size_t>(b)].Get()) {
                // The position in btns decides: with rightBtn 1, button 1 leads to
                // Z_ClickYesPaoPao, buttons 0 and 2 to Z_FalsePaoPao.
                const bool right = b == p->rightBtn;
                c->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this, i, right] {
                    if (right)
                        Z_ClickYesPaoPao(i);
                    else
                        Z_FalsePaoPao();
                })));
            }
    }
    ShowDialog();
}

void AT_IssueTask_JDHCB_SH::ShowDialog() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem_JDHCB_SH* p = Person(i)) p->ShowTaskDialog();
}

void AT_IssueTask_JDHCB_SH::CloseDialog() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem_JDHCB_SH* p = Person(i)) p->CloseTaskDialog();
}

void AT_IssueTask_JDHCB_SH::Z_ClickYesPaoPao(int index) {
    if (IsTaskOver()) return;
    // The call must name the base: this class's own ClickAchieveItem is empty and would count
    // nothing.
    AT_IssueTask::ClickAchieveItem(index);
    if (AT_TaskItem_JDHCB_SH* p = Person(index)) p->CloseTaskDialog();
}

void AT_IssueTask_JDHCB_SH::Z_FalsePaoPao() {
    if (IsTaskOver()) return;
    // TaskManualFail runs from the panel's callback, so the dialogs and item boxes are shut here
    // without waiting for it.
    ShowPanelFail(std::string(), achievementID, engine::Guard(this, [this] { TaskManualFail(); }));
    CloseDialog();
    shsteps::SetItemBoxes(*this, false);
}

void AT_IssueTask_JDHCB_SH::CloseTask() {
    AT_IssueTask::CloseTask();
    CloseDialog();
}

QV_COMPONENT(AT_IssueTask_JDHCB_SH);
