/*
 * Opens the panel numbered `gameID` when the scene calls Z_Open; left at its default, that is
 * panel 0.
 */
#include "cities/SH/SH_PanelOpener.h"

#include "cities/SH/SHSteps.h"
#include "engine/content/ComponentTypes.h"

void SH_PanelOpener::Describe(engine::Fields<SH_PanelOpener>& f) {
    f.Field("gameID", &SH_PanelOpener::gameID);
    // Scene data finds the method by this string, so it has to match the name in the clickEvent.
    f.Method("Z_Open", &SH_PanelOpener::Z_Open);
}

void SH_PanelOpener::Z_Open() {
    shsteps::OpenPanel(gameID);
}

QV_COMPONENT(SH_PanelOpener);
