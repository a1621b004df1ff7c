/*
 * Registers the base find task as its own component, adding no behaviour.
 */
#include "cities/NMG/AT_IssueTask_LTGD_NMG.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_LTGD_NMG::Describe(engine::Fields<AT_IssueTask_LTGD_NMG>& f) {
    f.Base<AT_IssueTask>();
}

QV_COMPONENT(AT_IssueTask_LTGD_NMG);
