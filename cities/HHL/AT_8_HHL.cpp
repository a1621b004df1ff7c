/*
 * The element's click is hooked up at start, so its panel can be opened before the task is given.
 */
#include "cities/HHL/AT_8_HHL.h"

#include "cities/HHL/HHLSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"

void AT_8_HHL::Describe(engine::Fields<AT_8_HHL>& f) {
    f.Base<AT_IssueTask>();
    f.Field("ele", &AT_8_HHL::ele);
}

void AT_8_HHL::OnStart() {
    AT_IssueTask::OnStart();
    if (::ElementContent* e = ele.Get())
        e->AddL_ClickAction(engine::Action::From([] { hhlsteps::OpenPanel(kGameID); }));
}

void AT_8_HHL::CompleteTask(engine::Vec3 position) {
    // Read before the base call completes the task, so onCompleted is told on the first completion
    // and not on a repeat.
    const bool over = IsTaskOver();
    AT_IssueTask::CompleteTask(position);
    if (!over && onCompleted) onCompleted();
}

QV_COMPONENT(AT_8_HHL);
