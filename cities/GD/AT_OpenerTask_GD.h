#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// A Guangdong giver task whose game opens from a scene element once it is
// accepted (the lock's door, the dot grid's blackboard): the element then
// opens the task's panel; a closed task takes the element away; the end of
// the bar's countdown is told to the panel (its OnTaskTimeOut). Each task
// names its two fields under its layout's names, bound to opener and panel.
class AT_OpenerTask_GD : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_OpenerTask_GD>& f);

    // The task's items are never findable: the element opens the panel.
    void InitATItem() override;
    void CloseTask() override;
    // The element loses its taps and hides.
    void CloseTcElement();
    void TaskTimeOut() override;

    engine::Handle<ElementContent> opener;
    engine::Handle<BaseGamePanel> panel;

protected:
    explicit AT_OpenerTask_GD(int gameID) : gameID_(gameID) {}

private:
    int gameID_;
};
