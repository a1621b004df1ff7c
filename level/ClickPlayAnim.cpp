/*
 * Plays one armature animation for a set time and then another, with the element's tap box off in
 * between. Z_Click, exposed by name for wiring, gives one timer two callbacks: the first closes
 * the box and starts playName, the second opens it and starts stopName.
 */
#include "level/ClickPlayAnim.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"

void ClickPlayAnim::Describe(engine::Fields<ClickPlayAnim>& f) {
    f.Field("anim", &ClickPlayAnim::anim);
    f.Field("element", &ClickPlayAnim::element);
    f.Field("time", &ClickPlayAnim::time);
    f.Field("playName", &ClickPlayAnim::playName);
    f.Field("stopName", &ClickPlayAnim::stopName);
    f.Method("Z_Click", &ClickPlayAnim::Z_Click);
}

void ClickPlayAnim::SetClickable(bool on) {
    ChatElement* e = element.Get();
    // Without an element, or with an element that has no content, the box state is left alone and
    // the animations still play.
    if (ElementContent* content = e ? e->ElementContent() : nullptr) content->SetBoxState(on);
}

void ClickPlayAnim::Z_Click() {
    // Both callbacks capture the raw this and run later, hence the Guard around each and the
    // timer's target set to this component.
    PXUtils::TimeTween(time,
                       engine::Guard(this,
                                     [this] {
                                         SetClickable(false);
                                         if (engine::ArmaturePlayer* a = anim.Get())
                                             a->Play(playName);
                                     }),
                       engine::Guard(this,
                                     [this] {
                                         SetClickable(true);
                                         if (engine::ArmaturePlayer* a = anim.Get())
                                             a->Play(stopName);
                                     }))
        .SetTarget(this);
}

QV_COMPONENT(ClickPlayAnim);
