#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_PanelGameTask.h"

// The potion cauldron's giver: the cauldron in the scene opens the panel
// (gameID 2) at every state of the task; the giver's trigger arms the
// panel's bottles. From the win until the souvenir is taken the panel
// cannot be closed, as the giver that hands it out stands in the panel (a
// souvenir the bar refuses frees it).
class AT_IssueTask_TTTH_NMG : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_TTTH_NMG>& f);

    static constexpr int kGameID = 2;

    void OnStart() override;
    void InitTask() override;

    engine::Handle<::ElementContent> button;

private:
    void OpenPanel();
};
