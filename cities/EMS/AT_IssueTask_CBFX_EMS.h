#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "level/tasks/AT_IssueTask.h"

// The cushions: every found item lays the next prayer cushion, in placing
// order whichever item it was. The hall starts in its finished look; an
// unfinished slot clears it, and only the taking of the souvenir finishes it
// again: a failed or timed-out task leaves it half laid for the visit.
class AT_IssueTask_CBFX_EMS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_CBFX_EMS>& f);

    void OnStart() override;
    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void TaskGot() override;

    // The finished look: unfinished renderers off, every cushion and the
    // finished object shown; false gives the reverse.
    void SetFinishedLook(bool finished);

    std::vector<engine::Handle<engine::SpriteRenderer>> normals;
    std::vector<engine::Handle<engine::Node>> putuans;  // in placing order
    engine::Handle<engine::Node> anims;
    int idx = 0;  // the next cushion

private:
    // The level may start the task before the scene's start step runs; the
    // running task's look then stands.
    bool started_ = false;
};
