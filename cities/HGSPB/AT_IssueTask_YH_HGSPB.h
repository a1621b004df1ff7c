#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_PanelGameTask.h"

// The fire-dyeing giver (slot 3), who stands in the fire panel: the scene's
// fire pit opens the panel (gameID 1) at any time, the giver's trigger
// lights the fires, and a time-out puts them out of play. From the win until
// the souvenir is taken the panel cannot be closed, as the giver that hands
// it out stands in the panel (a souvenir the bar refuses frees it).
class AT_IssueTask_YH_HGSPB : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_YH_HGSPB>& f);

    static constexpr int kSlot = 3;
    static constexpr int kGameID = 1;  // the fire panel

    void OnStart() override;

    engine::Handle<::ElementContent> entry_button;
    bool isComplete = false;  // the slot's souvenir was taken before this visit

private:
    void OpenPanel();
};
