#pragma once

#include "cities/TW/AT_ItemListTask_TW.h"
#include "engine/content/FieldKinds.h"

// Slot 12: the lantern's three materials, 9 items; items 0-3 count for
// the second kind, 4-7 for the first, 8 for the brush.
class AT_Task12_ZDL_TW : public AT_ItemListTask_TW {
public:
    static void Describe(engine::Fields<AT_Task12_ZDL_TW>& f);
    AT_Task12_ZDL_TW();
};
