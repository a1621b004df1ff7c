#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

// The awning: a tap fades it away and it is gone for the visit.
class AT_Task_14_ShadePeng : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AT_Task_14_ShadePeng>& f);

    static constexpr float kFadeSeconds = 0.75f;

    void Z_ClickChePeng();

    engine::Handle<::ElementContent> elemnt_chepeng;
};
