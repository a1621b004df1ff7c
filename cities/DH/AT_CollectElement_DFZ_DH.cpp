/*
 * Replaces the base souvenir's Show with a ShowWith call on two fixed values, 1.0 and 0.8.
 */
#include "cities/DH/AT_CollectElement_DFZ_DH.h"

#include "engine/content/ComponentTypes.h"

void AT_CollectElement_DFZ_DH::Describe(engine::Fields<AT_CollectElement_DFZ_DH>& f) {
    f.Base<AT_CollectElement>();
}

void AT_CollectElement_DFZ_DH::Show() {
    ShowWith(1.0f, 0.8f);
}

QV_COMPONENT(AT_CollectElement_DFZ_DH);
