#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskBase.h"

// Slot 2, the swap grid (panel 2), a task without a giver: the won grid
// shows the souvenir in the scene, whose tap takes a bar slot and pays.
class AT_TaskBase_XXBH_HB : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_TaskBase_XXBH_HB>& f);

    static constexpr int kSlot = 2;
    static constexpr int kGameID = 2;

    // Opens the grid; wired to the element that opens it.
    void ClickTrigger();
    // The won (or skipped) grid shows the souvenir; not for a task that has
    // ended.
    void ShowSouvenir();
};
