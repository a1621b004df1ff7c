/*
 * Gives the element its panel-opening tap at creation, so no acceptance is needed before the panel
 * can open.
 */
#include "cities/GD/AT_Task03_WYJMX_GD.h"

#include "cities/GD/GDSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"

void AT_Task03_WYJMX_GD::Describe(engine::Fields<AT_Task03_WYJMX_GD>& f) {
    f.Base<AT_TaskBase>();
    f.Field("elemnt", &AT_Task03_WYJMX_GD::elemnt);
}

void AT_Task03_WYJMX_GD::OnCreate() {
    AT_TaskBase::OnCreate();
    if (ElementContent* e = elemnt.Get())
        e->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [] { gdsteps::OpenPanel(kGameID); })));
}

QV_COMPONENT(AT_Task03_WYJMX_GD);
