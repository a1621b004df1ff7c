/*
 * Opens the swap grid's panel on a tap and, when the grid reports its end, shows the souvenir
 * unless the task has ended by then.
 */
#include "cities/HB/AT_TaskBase_XXBH_HB.h"

#include "cities/HB/HBSteps.h"
#include "engine/content/ComponentTypes.h"

void AT_TaskBase_XXBH_HB::Describe(engine::Fields<AT_TaskBase_XXBH_HB>& f) {
    f.Base<AT_TaskBase>();
    f.Method("ClickTrigger", &AT_TaskBase_XXBH_HB::ClickTrigger);
}

void AT_TaskBase_XXBH_HB::ClickTrigger() {
    hbsteps::OpenPanel(kGameID);
}

void AT_TaskBase_XXBH_HB::ShowSouvenir() {
    if (IsTaskOver()) return;
    if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->Show();
}

QV_COMPONENT(AT_TaskBase_XXBH_HB);
