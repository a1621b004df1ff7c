/*
 * Wires one scene element to one panel for the tasks derived from it. The base list alone is
 * described here, because each derived task binds opener and panel under its own layout names.
 */
#include "cities/GD/AT_OpenerTask_GD.h"

#include "cities/GD/GDSteps.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "level/IElmement.h"
#include "level/minigames/BaseGamePanel.h"

void AT_OpenerTask_GD::Describe(engine::Fields<AT_OpenerTask_GD>& f) {
    f.Base<AT_IssueTask>();
}

void AT_OpenerTask_GD::InitATItem() {
    if (ElementContent* e = opener.Get())
        e->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [this] { gdsteps::OpenPanel(gameID_); })));
}

void AT_OpenerTask_GD::CloseTask() {
    AT_IssueTask::CloseTask();
    CloseTcElement();
}

// Taps are removed before the object is hidden; a missing opener makes this a no-op.
void AT_OpenerTask_GD::CloseTcElement() {
    ElementContent* e = opener.Get();
    if (!e) return;
    e->RmL_AllAction();
    // The element's whole object hides, not only its tap part.
    auto* element = e->GetNode()->GetComponentInParent<IElmement>();
    (element ? element->GetNode() : e->GetNode())->SetActive(false);
}

void AT_OpenerTask_GD::TaskTimeOut() {
    // Calls AT_TaskBase by name, so an override in AT_IssueTask, if there is one, does not run.
    AT_TaskBase::TaskTimeOut();
    if (BaseGamePanel* p = panel.Get()) p->OnTaskTimeOut();
}
