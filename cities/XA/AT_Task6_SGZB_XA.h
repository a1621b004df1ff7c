#pragma once

#include <vector>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/IElmement.h"
#include "level/tasks/AT_IssueTask.h"

// The luck draw (slot 6): after the request the draw shows; its tap shakes
// it and one of five balls comes out; only ball 0 wins, any other fails
// the task. One draw a visit.
class AT_Task6_SGZB_XA : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task6_SGZB_XA>& f);

    static constexpr int kBalls = 5;
    static constexpr float kBallSeconds = 3.5f;
    static constexpr float kResultSeconds = 4.5f;
    static constexpr const char* kShake = "animation";

    void TriggerTask() override;
    void ShowEnd();

    engine::Handle<IElmement> Ele;  // the draw in the scene
    engine::Handle<engine::SkeletonPlayer> ske;
    std::vector<engine::Handle<engine::Node>> qiu;
    int ranCount = 0;
};
