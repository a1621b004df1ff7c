#pragma once

#include "engine/content/FieldKinds.h"
#include "level/windows/HallWindowBase.h"

// The recruitment window, least form: title, mask and back; hiring comes
// with the recruitment itself.
class RecruitmentWindow_new : public HallWindowBase {
public:
    static void Describe(engine::Fields<RecruitmentWindow_new>& f) { f.Base<HallWindowBase>(); }
};
