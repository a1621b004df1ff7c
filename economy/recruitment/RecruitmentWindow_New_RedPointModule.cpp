/*
 * Switches the node bound to _redPointObj on or off as the caller of InitRedPoint asks; with no
 * node bound the call does nothing.
 */
#include "economy/recruitment/RecruitmentWindow_New_RedPointModule.h"

#include "engine/content/ComponentTypes.h"

void RecruitmentWindow_New_RedPointModule::Describe(
    engine::Fields<RecruitmentWindow_New_RedPointModule>& f) {
    f.Field("_redPointObj", &RecruitmentWindow_New_RedPointModule::_redPointObj);
}

void RecruitmentWindow_New_RedPointModule::InitRedPoint(bool isShow) {
    if (engine::Node* dot = _redPointObj.Get()) dot->SetActive(isShow);
}

QV_COMPONENT(RecruitmentWindow_New_RedPointModule);
