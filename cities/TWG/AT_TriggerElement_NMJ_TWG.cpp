/*
 * Hides the mask after the base chat set-up when setChatstr is false; a call with true leaves the
 * mask as it is.
 */
#include "cities/TWG/AT_TriggerElement_NMJ_TWG.h"

#include "engine/content/ComponentTypes.h"

void AT_TriggerElement_NMJ_TWG::Describe(engine::Fields<AT_TriggerElement_NMJ_TWG>& f) {
    f.Base<AT_TriggerElement>();
    f.Field("mianju", &AT_TriggerElement_NMJ_TWG::mianju);
}

void AT_TriggerElement_NMJ_TWG::Init_Chat(bool setChatstr, const std::string& chatStr) {
    AT_TriggerElement::Init_Chat(setChatstr, chatStr);
    if (!setChatstr)
        if (engine::Node* mask = mianju.Get()) mask->SetActive(false);
}

QV_COMPONENT(AT_TriggerElement_NMJ_TWG);
