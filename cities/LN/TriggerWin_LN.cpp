/*
 * Registers a component whose content fields all come from TriggerDoor.
 */
#include "cities/LN/TriggerWin_LN.h"

#include "engine/content/ComponentTypes.h"

void TriggerWin_LN::Describe(engine::Fields<TriggerWin_LN>& f) {
    f.Base<TriggerDoor>();
}

QV_COMPONENT(TriggerWin_LN);
