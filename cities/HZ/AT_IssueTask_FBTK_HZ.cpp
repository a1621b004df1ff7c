/*
 * Registers a task that adds nothing to its base's fields.
 */
#include "cities/HZ/AT_IssueTask_FBTK_HZ.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_FBTK_HZ::Describe(engine::Fields<AT_IssueTask_FBTK_HZ>& f) {
    f.Base<AT_OpenerTask_HZ>();
}

QV_COMPONENT(AT_IssueTask_FBTK_HZ);
