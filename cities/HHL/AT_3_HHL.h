#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The crane task (slot 3): its acceptance locks the level to panel 3, which
// opens by itself 2.5 s later (the still symbol); the win shows the crane.
class AT_3_HHL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_3_HHL>& f);

    static constexpr int kGameID = 3;

    void TriggerTask() override;
    void CompleteTask(engine::Vec3 position) override;

    engine::Handle<engine::Node> xianhe;
};
