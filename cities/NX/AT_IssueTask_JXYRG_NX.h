#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_PanelGameTask.h"

// The lamb skewer: the grant shows the element that opens the catch game
// (gameID 3), once: tapped, it goes. Three lamb pieces caught complete the
// task; the slot's time-out stops the game and closes it.
class AT_IssueTask_JXYRG_NX : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JXYRG_NX>& f);

    static constexpr int kGameID = 3;

    void OnStart() override;
    void InitATItem() override;

    engine::Handle<::ElementContent> elementContent;

protected:
    // The game runs from its own countdown, not from the grant.
    void OnArmed() override {}
};
