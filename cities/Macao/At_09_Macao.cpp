/*
 * Registers the piano's giver and lets Initialize show or hide the giver's node, leaving the task
 * itself untouched.
 */
#include "cities/Macao/At_09_Macao.h"

#include "engine/content/ComponentTypes.h"

void At_09_Macao::Describe(engine::Fields<At_09_Macao>& f) {
    f.Base<MacaoPanelGiverTask>();
}

void At_09_Macao::Initialize(bool isShow) {
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->GetNode()->SetActive(isShow);
}

QV_COMPONENT(At_09_Macao);
