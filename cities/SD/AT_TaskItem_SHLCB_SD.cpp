/*
 * Handles a requester's tap, with a one-time switch-on ahead of the base class's chat.
 */
#include "cities/SD/AT_TaskItem_SHLCB_SD.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_SHLCB_SD::Describe(engine::Fields<AT_TaskItem_SHLCB_SD>& f) {
    f.Base<AT_TaskItem_Colored>();
    f.Field("colorIndex", &AT_TaskItem_SHLCB_SD::colorIndex);
    f.Field("isTrigger", &AT_TaskItem_SHLCB_SD::isTrigger);
}

void AT_TaskItem_SHLCB_SD::OnClickChat() {
    // A tap ignored here leaves isOne unset, so the switch-on waits for a later tap.
    if (isShowingChat || IsSilentLine(chatStr)) return;
    if (isTrigger && !isOne) {
        isOne = true;
        if (::ElementContent* e = ec.Get()) e->SetBoxState(true);
    }
    AT_TaskItem_Colored::OnClickChat();
}

QV_COMPONENT(AT_TaskItem_SHLCB_SD);
