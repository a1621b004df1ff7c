#pragma once

#include "cities/TW/AT_ItemListTask_TW.h"
#include "engine/content/FieldKinds.h"

// Slot 11: the motorbike's five parts and tools, 8 items.
class AT_Task11_NHJC_TW : public AT_ItemListTask_TW {
public:
    static void Describe(engine::Fields<AT_Task11_NHJC_TW>& f);
    AT_Task11_NHJC_TW();
};
