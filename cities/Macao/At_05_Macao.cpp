/*
 * Registers the component, described through MacaoKindFindTask with no field of its own.
 */
#include "cities/Macao/At_05_Macao.h"

#include "engine/content/ComponentTypes.h"

void At_05_Macao::Describe(engine::Fields<At_05_Macao>& f) {
    f.Base<MacaoKindFindTask>();
}

QV_COMPONENT(At_05_Macao);
