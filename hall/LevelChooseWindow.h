#pragma once

#include "engine/content/FieldKinds.h"
#include "level/windows/HallWindowBase.h"

// The level choice window of a city, least form: it opens for the city and
// closes; the choice of entering comes with the window itself.
class LevelChooseWindow : public HallWindowBase {
public:
    static void Describe(engine::Fields<LevelChooseWindow>& f) { f.Base<HallWindowBase>(); }

    void OpenWinow(int levelID) {
        _levelID = levelID;
        OpenWindow();
    }

    int _levelID = -1;  // the city shown; -1 before the first opening
};
