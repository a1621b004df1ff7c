/*
 * Stands between the keypad's opener and the keypad window: a tap is let through only while there
 * is still something to win, and a solved keypad comes back here to show the souvenir.
 */
#include "cities/HB/AT_TaskBase_SC_HB.h"

#include "cities/HB/Game0_SC_HB.h"
#include "cities/HB/HBSteps.h"
#include "engine/content/ComponentTypes.h"

void AT_TaskBase_SC_HB::Describe(engine::Fields<AT_TaskBase_SC_HB>& f) {
    using T = AT_TaskBase_SC_HB;
    f.Base<AT_TaskBase>();
    f.Field("game0_SC_HB", &T::game0_SC_HB);
    f.Field("ndTrigger", &T::ndTrigger);
    f.Method("OnClickTrigger", &T::OnClickTrigger);
}

void AT_TaskBase_SC_HB::OnClickTrigger() {
    Game0_SC_HB* keypad = game0_SC_HB.Get();
    // isCompleted starts false in a new keypad, so the slot is asked as well.
    if (!keypad || hbsteps::SouvenirTaken(kSlot) || IsTaskOver() || keypad->isCompleted) return;
    isTriggerTask = true;
    keypad->OpenWindow([] {});
}

void AT_TaskBase_SC_HB::CloseTrigger() {
    if (engine::Image* opener = ndTrigger.Get()) opener->SetRaycastTarget(false);
}

void AT_TaskBase_SC_HB::ShowSouvenir() {
    if (IsTaskOver()) return;
    if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->Show();
}

QV_COMPONENT(AT_TaskBase_SC_HB);
