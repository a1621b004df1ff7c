#pragma once

#include "engine/content/FieldKinds.h"
#include "level/ElementContent.h"

// A box of the box-order panel: tappable; `index` is the place it stands at
// now and moves with it.
class AT_TaskBox_JDJZ_SD : public ElementContent {
public:
    static void Describe(engine::Fields<AT_TaskBox_JDJZ_SD>& f);

    int index = 0;
};
