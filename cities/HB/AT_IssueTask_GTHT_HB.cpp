/*
 * Connects the room-cleaning task to its panel: ClickTrigger opens it, and InitGTHT, run at the
 * start of a visit, shows the rooms already cleaned once the slot's souvenir has been taken.
 */
#include "cities/HB/AT_IssueTask_GTHT_HB.h"

#include "cities/HB/Game4_GTHT_HB.h"
#include "cities/HB/HBSteps.h"
#include "engine/content/ComponentTypes.h"

void AT_IssueTask_GTHT_HB::Describe(engine::Fields<AT_IssueTask_GTHT_HB>& f) {
    using T = AT_IssueTask_GTHT_HB;
    f.Base<AT_PanelGameTask>();
    f.Field("game4_GTHT_HB", &T::gamePanel);
    f.Method("ClickTrigger", &T::ClickTrigger);
}

AT_IssueTask_GTHT_HB::AT_IssueTask_GTHT_HB() {
    // The souvenir waits at the giver in the panel.
    hidesCloseWhileLocked = true;
}

void AT_IssueTask_GTHT_HB::ClickTrigger() {
    hbsteps::OpenPanel(kGameID);
}

void AT_IssueTask_GTHT_HB::InitGTHT() {
    if (!hbsteps::SouvenirTaken(kSlot)) return;
    // A panel of another type, or none, is passed over.
    if (auto* panel = dynamic_cast<Game4_GTHT_HB*>(GamePanel())) panel->ShowCleaned();
}

void AT_IssueTask_GTHT_HB::TaskManualFail() {
    AT_PanelGameTask::TaskManualFail();
    // Cleared after the base's own handling, so the flag ends up false whatever the base did with
    // it.
    isTriggerTask = false;
}

QV_COMPONENT(AT_IssueTask_GTHT_HB);
