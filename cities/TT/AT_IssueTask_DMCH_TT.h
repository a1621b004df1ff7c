#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The one-stroke drawing's giver: the grant makes the entry element open the
// drawing (gameID 1) until the task is over, won, given up or timed out.
class AT_IssueTask_DMCH_TT : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_DMCH_TT>& f);

    static constexpr int kGameID = 1;

    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    // An ended task's drawing must not stay playable: its win would complete
    // nothing.
    void TaskTimeOut() override;

    engine::Handle<::ElementContent> entry_btn;
    bool isOver = false;

private:
    void OpenPanel();
};
