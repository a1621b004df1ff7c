/*
 * Registers the dial giver as a component and adds no fields to its base's.
 */
#include "cities/SH/AT_IssueTask_YLYMP_SH.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_YLYMP_SH::Describe(engine::Fields<AT_IssueTask_YLYMP_SH>& f) {
    f.Base<AT_PanelIssueTask_SH>();
}

QV_COMPONENT(AT_IssueTask_YLYMP_SH);
