#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

// Switches an element's tap box for the train's animation events.
class Trian_AnimationCtrol_LS : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Trian_AnimationCtrol_LS>& f);

    void ShowContent();
    void HideContent();

    engine::Handle<::ElementContent> click_content;
};
