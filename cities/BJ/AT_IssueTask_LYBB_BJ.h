#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_PanelGameTask.h"

// The diving task's giver (slot 9): its scene element opens the diving
// panel (gameID 0) at any time; the request arms the panel's platforms.
class AT_IssueTask_LYBB_BJ : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LYBB_BJ>& f);

    static constexpr int kGameID = 0;

    void OnCreate() override;

    engine::Handle<::ElementContent> elementContent_lybb;
};
