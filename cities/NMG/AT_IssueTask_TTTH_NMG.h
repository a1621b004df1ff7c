#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class TC_Game2_TaoTieTuHai_NMG;

// The potion cauldron's giver: the cauldron in the scene opens the panel
// (gameID 2) at every state of the task; the giver's trigger arms the
// panel's bottles. From the win until the souvenir is taken the panel
// cannot be closed, as the giver that hands it out stands in the panel.
class AT_IssueTask_TTTH_NMG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_TTTH_NMG>& f);

    static constexpr int kGameID = 2;

    void OnStart() override;
    void InitTask() override;
    void InitATItem() override;
    void TaskGot() override;

    engine::Handle<TC_Game2_TaoTieTuHai_NMG> tc_comp;
    engine::Handle<::ElementContent> button;

private:
    void OpenPanel();
};
