#pragma once

#include "engine/content/FieldKinds.h"
#include "level/windows/HallWindowBase.h"

// The purchasing window, least form: title, mask and back; the pages and the
// staff assignment come with the purchasing itself.
class PurchasingWindow : public HallWindowBase {
public:
    static void Describe(engine::Fields<PurchasingWindow>& f) { f.Base<HallWindowBase>(); }
};
