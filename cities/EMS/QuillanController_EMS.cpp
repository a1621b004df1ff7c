/*
 * Stops the skeleton at start and plays its animation once per accepted tap. Without a skeleton a
 * tap does nothing; without a button the error is logged and no tap can arrive.
 */
#include "cities/EMS/QuillanController_EMS.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"

void QuillanController_EMS::Describe(engine::Fields<QuillanController_EMS>& f) {
    f.Field("dragon", &QuillanController_EMS::dragon);
    f.Field("button", &QuillanController_EMS::button);
}

void QuillanController_EMS::OnStart() {
    if (engine::ArmaturePlayer* d = dragon.Get()) d->StopAll();
    if (ElementContent* b = button.Get())
        b->AddL_ClickAction(engine::Action::Bind(this, &QuillanController_EMS::ClickPlay));
    else
        engine::Log::Error("动画没有点击区域");
}

void QuillanController_EMS::ClickPlay() {
    engine::ArmaturePlayer* d = dragon.Get();
    // Checked before Play, so a tap midway cannot restart the animation.
    if (!d || d->IsPlaying()) return;
    d->Play(kAnimation, 1);
}

QV_COMPONENT(QuillanController_EMS);
