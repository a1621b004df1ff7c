/*
 * Registers the giver as a component whose described fields are those of MacaoPanelGiverTask.
 */
#include "cities/Macao/At_12_Macao.h"

#include "engine/content/ComponentTypes.h"

void At_12_Macao::Describe(engine::Fields<At_12_Macao>& f) {
    f.Base<MacaoPanelGiverTask>();
}

QV_COMPONENT(At_12_Macao);
