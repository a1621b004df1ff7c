/*
 * Shows the souvenir through ShowWith with a fixed 0.2, passing on size_guang as the second value.
 */
#include "cities/DH/AT_CollectElement_JGSL_DH.h"

#include "engine/content/ComponentTypes.h"

void AT_CollectElement_JGSL_DH::Describe(engine::Fields<AT_CollectElement_JGSL_DH>& f) {
    f.Base<AT_CollectElement>();
}

void AT_CollectElement_JGSL_DH::Show() {
    ShowWith(0.2f, size_guang);
}

QV_COMPONENT(AT_CollectElement_JGSL_DH);
