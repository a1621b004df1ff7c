#pragma once

#include "engine/content/FieldKinds.h"
#include "level/windows/HallWindowBase.h"

// The delegation board, least form: title, mask and back. Opening it ends a
// delegation's find mode (the board owns that flag); the daily count only
// logs until the board itself comes.
class DelegationWindow : public HallWindowBase {
public:
    static void Describe(engine::Fields<DelegationWindow>& f) { f.Base<HallWindowBase>(); }

    void OpenWindow() override;
    void SetRemainingDelegationTimes();
};
