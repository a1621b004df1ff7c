/*
 * Registers the tag component and exposes its line number as a content field.
 */
#include "cities/HZ/TCSup_Game4_3_SCBGL_HZ.h"

#include "engine/content/ComponentTypes.h"

void TCSup_Game4_3_SCBGL_HZ::Describe(engine::Fields<TCSup_Game4_3_SCBGL_HZ>& f) {
    f.Field("index", &TCSup_Game4_3_SCBGL_HZ::index);
}

QV_COMPONENT(TCSup_Game4_3_SCBGL_HZ);
