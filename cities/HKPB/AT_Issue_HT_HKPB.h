#pragma once

#include "cities/HKPB/AT_EntryPanelTask_HKPB.h"
#include "engine/content/FieldKinds.h"

// The wall-pattern task: HT_Entry opens the puzzle, panel 3, until the
// souvenir is taken or the task is closed; the puzzle answers taps once
// the task is accepted at its giver (in the panel). Solved, the panel
// cannot close until the souvenir is taken.
class AT_Issue_HT_HKPB : public AT_EntryPanelTask_HKPB {
public:
    static void Describe(engine::Fields<AT_Issue_HT_HKPB>& f);

    static constexpr int kGameID = 3;

    AT_Issue_HT_HKPB() : AT_EntryPanelTask_HKPB(kGameID) {}

    // The panel may close again, whether the bar took the souvenir or not:
    // a refused souvenir must not shut the player in.
    void TaskGot() override;
};
