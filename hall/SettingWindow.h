#pragma once

#include "engine/content/FieldKinds.h"
#include "level/windows/HallWindowBase.h"

// The settings window, least form: it opens and closes.
class SettingWindow : public HallWindowBase {
public:
    static void Describe(engine::Fields<SettingWindow>& f) { f.Base<HallWindowBase>(); }
};
