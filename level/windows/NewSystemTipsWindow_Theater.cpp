/*
 * Adds no fields or behaviour of its own to the notice it derives from.
 */
#include "level/windows/NewSystemTipsWindow_Theater.h"

#include "engine/content/ComponentTypes.h"

void NewSystemTipsWindow_Theater::Describe(engine::Fields<NewSystemTipsWindow_Theater>& f) {
    f.Base<NewSystemTipsWindow>();
}

QV_COMPONENT(NewSystemTipsWindow_Theater);
