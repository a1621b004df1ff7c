#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class TC_Game0_XiuQiu_TT;

// The ball throw's giver, who stands in the ball-throw panel (gameID 0); the
// entry element opens that panel at any time, and the grant starts the aim.
// From the hit to the taking of the souvenir the panel cannot be closed: the
// giver holds the souvenir over it.
class AT_IssueTask_XQ_TT : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_XQ_TT>& f);

    static constexpr int kGameID = 0;

    void OnStart() override;
    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskGot() override;
    // The aim stops with the slot's time: no later throw counts.
    void TaskTimeOut() override;

    engine::Handle<::ElementContent> entryButton;
    engine::Handle<TC_Game0_XiuQiu_TT> tc_comp;

private:
    static void OpenPanel();
};
