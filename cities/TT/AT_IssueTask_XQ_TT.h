#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_PanelGameTask.h"

// The ball throw's giver, who stands in the ball-throw panel (gameID 0); the
// entry element opens that panel at any time, and the grant starts the aim.
// From the hit to the taking of the souvenir the panel cannot be closed: the
// giver holds the souvenir over it (a souvenir the bar refuses frees it).
// The aim stops with the slot's time: no later throw counts.
class AT_IssueTask_XQ_TT : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_XQ_TT>& f);

    static constexpr int kGameID = 0;

    void OnStart() override;

    engine::Handle<::ElementContent> entryButton;

private:
    static void OpenPanel();
};
