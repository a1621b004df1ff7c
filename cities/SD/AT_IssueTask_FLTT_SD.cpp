/*
 * Gives the shared panel opener its parts for the water pouring: the described fields and the
 * panel to open.
 */
#include "cities/SD/AT_IssueTask_FLTT_SD.h"

#include "cities/SD/TC_Game5_FLTT_SD.h"
#include "engine/content/ComponentTypes.h"

void AT_IssueTask_FLTT_SD::Describe(engine::Fields<AT_IssueTask_FLTT_SD>& f) {
    using T = AT_IssueTask_FLTT_SD;
    f.Base<AT_PanelOpenerTask_SD>();
    f.Field("winTrigger", &T::winTrigger);
    f.Field("tC_Game5_FLTT_SD", &T::tC_Game5_FLTT_SD);
}

BaseGamePanel* AT_IssueTask_FLTT_SD::Panel() const {
    // Returning it as a BaseGamePanel needs the panel's full type, which the header only declares.
    return tC_Game5_FLTT_SD.Get();
}

QV_COMPONENT(AT_IssueTask_FLTT_SD);
