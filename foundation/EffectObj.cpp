/*
 * Describes the marker's two flags by name and registers the component.
 */
#include "foundation/EffectObj.h"

#include "engine/content/ComponentTypes.h"

void EffectObj::Describe(engine::Fields<EffectObj>& f) {
    f.Field("isShowEffect", &EffectObj::isShowEffect);
    f.Field("isTopEffect", &EffectObj::isTopEffect);
}

QV_COMPONENT(EffectObj);
