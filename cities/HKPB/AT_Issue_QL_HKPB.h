#pragma once

#include "cities/HKPB/AT_EntryPanelTask_HKPB.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"

// The duet task: entry_btn opens the song, panel 0, until the task is won
// or closed; accepting at the giver (the crocodile, in the panel) starts
// the song. Taking the souvenir shows the panel's close button again.
class AT_Issue_QL_HKPB : public AT_EntryPanelTask_HKPB {
public:
    static void Describe(engine::Fields<AT_Issue_QL_HKPB>& f);

    static constexpr int kGameID = 0;

    AT_Issue_QL_HKPB() : AT_EntryPanelTask_HKPB(kGameID) {}

    void CompleteTask(engine::Vec3 position) override;
    // The close button back, whether the bar took the souvenir or not.
    void TaskGot() override;
};
