#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The children's hide-and-seek: at the accepted tap the four children hop
// one after another; once the request has shown they walk into the hole
// one after another, and only when the last is inside do the four things
// to find (items 0 to 3) show up.
class AT_IssueTask_SKMX_CQ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SKMX_CQ>& f);

    static constexpr int kChildren = 4;
    static constexpr float kHop = 0.09f;
    static constexpr float kHopSeconds = 0.8f;
    static constexpr float kWalkGap = 2.3f;
    static constexpr float kToDoorSpeed = 0.4f;
    static constexpr float kInsideSpeed = 0.3f;

    // Child i hops i seconds from now.
    void StartJump(int i);
    void JumpJump(int index);
    // Child i starts its walk i × 2.3 s from now.
    void StartWalk(int index);
    void WalkToHole(int index);

    std::vector<engine::Handle<engine::Node>> childrens;
    std::vector<engine::Handle<engine::Node>> zhanliPeos;
    std::vector<engine::Handle<engine::Node>> zouluPeos;
    engine::Handle<engine::Node> doorPos;
    engine::Handle<engine::Node> doorInsidePos;

protected:
    void OnTriggerGranted() override;
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;

private:
    void InsideHole(int index);
};
