#pragma once

#include "cities/TW/AT_ItemListTask_TW.h"
#include "engine/content/FieldKinds.h"

// Slot 10: the mojito's five ingredients, 7 items.
class AT_Task10_PCMX_TW : public AT_ItemListTask_TW {
public:
    static void Describe(engine::Fields<AT_Task10_PCMX_TW>& f);
    AT_Task10_PCMX_TW();
};
