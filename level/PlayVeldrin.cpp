/*
 * Runs an armature for a limited time on a tap, with the element's box closed meanwhile. OnStart
 * must come first, as it finds the element that both timer callbacks switch.
 */
#include "level/PlayVeldrin.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"

void PlayVeldrin::Describe(engine::Fields<PlayVeldrin>& f) {
    f.Field("obj", &PlayVeldrin::obj);
    f.Field("time", &PlayVeldrin::time);
    f.Method("PlayContoller", &PlayVeldrin::PlayContoller);
}

void PlayVeldrin::OnStart() {
    element = GetComponent<ElementContent>();
    // Stopped at the start, so the armature stands still until PlayContoller runs.
    if (engine::ArmaturePlayer* a = obj.Get()) a->StopAll();
}

void PlayVeldrin::PlayContoller() {
    PXUtils::TimeTween(time,
                       engine::Guard(this,
                                     [this] {
                                         if (ElementContent* e = element.Get())
                                             e->SetBoxState(false);
                                         if (engine::ArmaturePlayer* a = obj.Get()) a->Play();
                                     }),
                       engine::Guard(this,
                                     [this] {
                                         if (ElementContent* e = element.Get())
                                             e->SetBoxState(true);
                                         // The timer sets the end, not the animation's own length:
                                         // with time at 2, playback stops after two seconds even
                                         // if the clip is longer or loops.
                                         if (engine::ArmaturePlayer* a = obj.Get()) a->StopAll();
                                     }))
        .SetTarget(this);
}

QV_COMPONENT(PlayVeldrin);
