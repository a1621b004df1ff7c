/*
 * Opens a panel from a tap on a scene element and completes the task at a chosen place.
 */
#include "cities/HHL/AT_2_HHL.h"

#include "cities/HHL/HHLSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"

void AT_2_HHL::Describe(engine::Fields<AT_2_HHL>& f) {
    f.Base<AT_TaskBase>();
    f.Field("ele", &AT_2_HHL::ele);
    f.Field("showPos", &AT_2_HHL::showPos);
}

void AT_2_HHL::InitTask() {
    AT_TaskBase::InitTask();
    if (::ElementContent* e = ele.Get())
        e->SetL_ClickAction(engine::Action::From([] { hhlsteps::OpenPanel(kGameID); }));
}

// The caller's position is ignored: the souvenir goes to showPos, or to the task's own node if
// that is unset.
void AT_2_HHL::CompleteTask(engine::Vec3 position) {
    (void)position;
    engine::Node* at = showPos.Get();
    AT_TaskBase::CompleteTask(at ? at->Position() : GetNode()->Position());
}

QV_COMPONENT(AT_2_HHL);
