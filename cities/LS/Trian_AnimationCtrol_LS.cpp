/*
 * Switches the tap box of one ElementContent on and off; with an empty click_content handle both
 * methods do nothing.
 */
#include "cities/LS/Trian_AnimationCtrol_LS.h"

#include "engine/content/ComponentTypes.h"

void Trian_AnimationCtrol_LS::Describe(engine::Fields<Trian_AnimationCtrol_LS>& f) {
    using T = Trian_AnimationCtrol_LS;
    f.Field("click_content", &T::click_content);
    // Methods are registered by name, so changing a string changes the name they are found under.
    f.Method("ShowContent", &T::ShowContent);
    f.Method("HideContent", &T::HideContent);
}

void Trian_AnimationCtrol_LS::ShowContent() {
    if (::ElementContent* c = click_content.Get()) c->SetBoxState(true);
}

void Trian_AnimationCtrol_LS::HideContent() {
    if (::ElementContent* c = click_content.Get()) c->SetBoxState(false);
}

QV_COMPONENT(Trian_AnimationCtrol_LS);
