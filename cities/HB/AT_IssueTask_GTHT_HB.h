#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_PanelGameTask.h"

// Slot 4, the rooms to clean (panel 4, where its giver stands): once given,
// the seventeen dirty spots take taps; the last spot's fade wins. No
// failure; the panel carries the paid skip. After the souvenir has been
// taken the rooms show clean on every later visit.
class AT_IssueTask_GTHT_HB : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_GTHT_HB>& f);

    static constexpr int kSlot = 4;
    static constexpr int kGameID = 4;

    AT_IssueTask_GTHT_HB();

    // Opens the rooms; wired to the element that opens them.
    void ClickTrigger();
    // The level's start: the rooms clean once the souvenir was taken.
    void InitGTHT();
    void TaskManualFail() override;
};
