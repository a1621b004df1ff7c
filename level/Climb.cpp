/*
 * Loops a skeleton animation at double speed while a tween lifts the node itself. Z_Climb, exposed
 * by name for wiring, starts both, and the end of the move stops the animation.
 */
#include "level/Climb.h"

#include "engine/content/ComponentTypes.h"
#include "engine/tween/NodeTweens.h"
#include "level/ElementContent.h"

void Climb::Describe(engine::Fields<Climb>& f) {
    f.Field("person", &Climb::person);
    f.Method("Z_Climb", &Climb::Z_Climb);
}

void Climb::Z_Climb() {
    if (auto* content = GetComponent<ElementContent>()) content->SetBoxState(false);
    if (engine::SkeletonPlayerBase* p = person.Get()) {
        p->SetAnimation(kClimbTrack, kClimbAnimation, true);
        p->SetTimeScale(kClimbSpeed);
    }
    engine::Handle<engine::SkeletonPlayerBase> h = person;
    // The move is relative: a node at local y 2 ends at 3. Time scale 0 then holds whatever pose
    // the loop has reached.
    engine::tween::LocalMoveY(GetNode(), kClimbHeight, kClimbTime).SetRelative().OnComplete([h] {
        if (engine::SkeletonPlayerBase* p = h.Get()) p->SetTimeScale(0);
    });
}

QV_COMPONENT(Climb);
