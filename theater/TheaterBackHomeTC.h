#pragma once

#include "engine/content/FieldKinds.h"
#include "theater/TheaterPopup.h"

// Asks before leaving a theater early: confirm (BackHome) ends the run and
// returns to the hall; cancel (CloseWindow) closes. The clock runs on.
class TheaterBackHomeTC : public TheaterPopup {
public:
    static void Describe(engine::Fields<TheaterBackHomeTC>& f);

    virtual void OpenWindow();
    void CloseWindow() override;
    void BackHome();
};
