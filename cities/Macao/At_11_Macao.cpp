/*
 * Registers the giver as a component whose described fields are those of MacaoPanelGiverTask.
 */
#include "cities/Macao/At_11_Macao.h"

#include "engine/content/ComponentTypes.h"

void At_11_Macao::Describe(engine::Fields<At_11_Macao>& f) {
    f.Base<MacaoPanelGiverTask>();
}

QV_COMPONENT(At_11_Macao);
