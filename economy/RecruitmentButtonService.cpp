/*
 * Shows one of two button nodes according to the cooling state, skipping a node that is not set.
 */
#include "economy/RecruitmentButtonService.h"

#include "engine/content/ComponentTypes.h"

void RecruitmentButtonService::Show(bool cooling) {
    if (engine::Node* on = _btnCoolingObj.Get()) on->SetActive(cooling);
    if (engine::Node* off = _btnUnCoolingObj.Get()) off->SetActive(!cooling);
}

QV_COMPONENT(RecruitmentButtonService);
