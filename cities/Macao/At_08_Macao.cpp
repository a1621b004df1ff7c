/*
 * Registers the component, described through AT_IssueTask with no field of its own.
 */
#include "cities/Macao/At_08_Macao.h"

#include "engine/content/ComponentTypes.h"

void At_08_Macao::Describe(engine::Fields<At_08_Macao>& f) {
    f.Base<AT_IssueTask>();
}

QV_COMPONENT(At_08_Macao);
