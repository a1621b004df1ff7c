/*
 * Registers the task, adding no fields to those of its base.
 */
#include "cities/HKPB/AT_Issue_ZQ_HKPB.h"

#include "engine/content/ComponentTypes.h"

void AT_Issue_ZQ_HKPB::Describe(engine::Fields<AT_Issue_ZQ_HKPB>& f) {
    f.Base<AT_GiverPanelTask_HKPB>();
}

QV_COMPONENT(AT_Issue_ZQ_HKPB);
