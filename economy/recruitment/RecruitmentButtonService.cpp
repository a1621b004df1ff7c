/*
 * Switches a recruitment button between its two looks; the texts are written separately by the
 * setters in the header.
 */
#include "economy/recruitment/RecruitmentButtonService.h"

#include "engine/content/ComponentTypes.h"

void RecruitmentButtonService::Describe(engine::Fields<RecruitmentButtonService>& f) {
    using B = RecruitmentButtonService;
    f.Field("_btnCoolingObj", &B::_btnCoolingObj);
    f.Field("_btnUnCoolingObj", &B::_btnUnCoolingObj);
    f.Field("_costTex", &B::_costTex);
    f.Field("_timeTex", &B::_timeTex);
    f.Field("_personCountInfo", &B::_personCountInfo);
}

// One flag drives both nodes in opposite ways: true turns the cooling node on and the other off.
void RecruitmentButtonService::Show(bool cooling) {
    if (engine::Node* on = _btnCoolingObj.Get()) on->SetActive(cooling);
    if (engine::Node* off = _btnUnCoolingObj.Get()) off->SetActive(!cooling);
}

QV_COMPONENT(RecruitmentButtonService);
