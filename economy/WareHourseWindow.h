#pragma once

#include "engine/content/FieldKinds.h"
#include "level/windows/HallWindowBase.h"

// The warehouse window, least form: title, mask and back; the stock comes
// with the warehouse itself.
class WareHourseWindow : public HallWindowBase {
public:
    static void Describe(engine::Fields<WareHourseWindow>& f) { f.Base<HallWindowBase>(); }
};
