#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "level/tasks/AT_IssueTask.h"

namespace engine {
class BoxCollider2D;
}
class BaseGamePanel;

// A Shandong giver task whose game opens from a scene element (its opener,
// whose tap the scene binds to OpenTC_SD): the opener is off from creation,
// on from the accepted giver tap, and off again on every way the task ends
// (won, skipped, given up, timed out), so that no panel opens for a task
// that takes no more results. An ended task also closes its open panel.
// Each task names its opener and panel fields as its layout does.
class AT_PanelOpenerTask_SD : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_PanelOpenerTask_SD>& f);

    void OnCreate() override;
    // The giver tap's last step: the opener on.
    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    // Failure and time-out: the frame's closing (TaskEnd), the panel
    // closed, the opener off.
    void CloseTask() override;

    virtual engine::BoxCollider2D* OpenerBox() const = 0;
    virtual BaseGamePanel* Panel() const = 0;

protected:
    void SetOpener(bool on) const;
};
