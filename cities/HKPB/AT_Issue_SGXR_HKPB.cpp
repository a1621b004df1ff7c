/*
 * Each item tap runs the base handling, then turns on the flower child numbered by the running
 * count.
 */
#include "cities/HKPB/AT_Issue_SGXR_HKPB.h"

#include "engine/content/ComponentTypes.h"

void AT_Issue_SGXR_HKPB::Describe(engine::Fields<AT_Issue_SGXR_HKPB>& f) {
    f.Base<AT_IssueTask>();
    f.Field("flower_parent", &AT_Issue_SGXR_HKPB::flower_parent);
}

void AT_Issue_SGXR_HKPB::ClickAchieveItem(int i) {
    AT_IssueTask::ClickAchieveItem(i);
    engine::Node* flowers = flower_parent.Get();
    // Past the last child nothing is shown.
    if (flowers && collect_total < flowers->ChildCount())
        flowers->GetChild(collect_total)->SetActive(true);
    ++collect_total;
}

QV_COMPONENT(AT_Issue_SGXR_HKPB);
