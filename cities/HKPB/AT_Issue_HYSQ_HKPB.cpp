/*
 * Registers ShowRiverGod by name beside the riverGod handle, so that scene data can call it to
 * make the figure visible.
 */
#include "cities/HKPB/AT_Issue_HYSQ_HKPB.h"

#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void AT_Issue_HYSQ_HKPB::Describe(engine::Fields<AT_Issue_HYSQ_HKPB>& f) {
    f.Base<AT_IssueTask>();
    f.Field("riverGod", &AT_Issue_HYSQ_HKPB::riverGod);
    f.Method("ShowRiverGod", &AT_Issue_HYSQ_HKPB::ShowRiverGod);
}

void AT_Issue_HYSQ_HKPB::ShowRiverGod() {
    nodesteps::SetShown(riverGod, true);
}

QV_COMPONENT(AT_Issue_HYSQ_HKPB);
