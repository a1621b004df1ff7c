#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// The hall's sign-in icon, least form: its calls are logged and do nothing
// until the sign-in itself comes.
class DailySignInIcon : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DailySignInIcon>& f) { (void)f; }

    void Init();
    void InitUI();
    void FlashFontData() { InitUI(); }
};
