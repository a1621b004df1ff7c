/*
 * Registers the component, described through MacaoKindFindTask with no field of its own.
 */
#include "cities/Macao/At_03_Macao.h"

#include "engine/content/ComponentTypes.h"

void At_03_Macao::Describe(engine::Fields<At_03_Macao>& f) {
    f.Base<MacaoKindFindTask>();
}

QV_COMPONENT(At_03_Macao);
