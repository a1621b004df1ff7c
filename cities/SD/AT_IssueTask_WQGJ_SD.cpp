/*
 * Ties the platform game's panel and its opener box to the shared opener task, and stops the game
 * on closing.
 */
#include "cities/SD/AT_IssueTask_WQGJ_SD.h"

#include "cities/SD/TC_Game3_WQGJ_SD.h"
#include "engine/content/ComponentTypes.h"

void AT_IssueTask_WQGJ_SD::Describe(engine::Fields<AT_IssueTask_WQGJ_SD>& f) {
    using T = AT_IssueTask_WQGJ_SD;
    f.Base<AT_PanelOpenerTask_SD>();
    f.Field("tC_Game3_WQGJ_SD", &T::tC_Game3_WQGJ_SD);
    f.Field("winTrigger", &T::winTrigger);
}

BaseGamePanel* AT_IssueTask_WQGJ_SD::Panel() const {
    return tC_Game3_WQGJ_SD.Get();
}

void AT_IssueTask_WQGJ_SD::CloseTask() {
    // Read before the base class closes the task, so the game is stopped only if the task was not
    // over yet.
    const bool wasOver = IsTaskOver();
    AT_PanelOpenerTask_SD::CloseTask();
    if (wasOver) return;
    if (TC_Game3_WQGJ_SD* p = tC_Game3_WQGJ_SD.Get()) p->Z_Stop();
}

QV_COMPONENT(AT_IssueTask_WQGJ_SD);
