#pragma once

#include "engine/anim/ArmaturePlayer.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

// A skeleton that stands still until its element is tapped, then plays
// once; taps while it plays do nothing.
class QuillanController_EMS : public engine::Behaviour {
public:
    static void Describe(engine::Fields<QuillanController_EMS>& f);

    static constexpr const char* kAnimation = "newAnimation";

    void OnStart() override;

    engine::Handle<engine::ArmaturePlayer> dragon;
    engine::Handle<ElementContent> button;

private:
    void ClickPlay();
};
