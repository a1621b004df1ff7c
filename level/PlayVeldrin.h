#pragma once

#include "engine/anim/ArmaturePlayer.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

// An armature that stands still until tapped, then plays its default
// animation for `time` seconds with the element closed.
class PlayVeldrin : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PlayVeldrin>& f);

    void OnStart() override;
    void PlayContoller();

    engine::Handle<engine::ArmaturePlayer> obj;
    engine::Handle<ElementContent> element;
    float time = 0;
};
