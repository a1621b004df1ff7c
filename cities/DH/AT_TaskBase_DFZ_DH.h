#pragma once

#include <vector>

#include "engine/anim/ArmaturePlayer.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

// The geckos on the wall (slot 14): each climbs three stops, one tap each,
// and leaves on the fourth tap; when both are gone the hole closes and the
// souvenir shows. A finished slot hides the whole group.
class AT_TaskBase_DFZ_DH : public AT_TaskBase {
public:
    static constexpr int kSlot = 14;
    static constexpr int kStops = 3;
    static constexpr float kClimbTime = 0.5f;

    static void Describe(engine::Fields<AT_TaskBase_DFZ_DH>& f);

    void OnStart() override;
    void CloseTask() override;

    void ClimbL();
    void ClimbR();

    // [0] left gecko's tap target, [1] the right one's.
    std::vector<engine::Handle<::ElementContent>> _eleContents;
    std::vector<engine::Handle<engine::Node>> pathL;  // climbing stops, world points
    std::vector<engine::Handle<engine::Node>> pathR;
    engine::Handle<engine::Node> bihuL;
    engine::Handle<engine::Node> bihuR;
    engine::Handle<engine::Node> dongkou;                           // the hole
    std::vector<engine::Handle<engine::ArmaturePlayer>> armatures;  // [0] left, [1] right
    int clickTimesL = 0;                                            // taps this visit
    int clickTimesR = 0;
    int arriveCount = 0;  // geckos gone through the hole

private:
    // One gecko: side 0 left, 1 right.
    void Climb(int side, int& clickTimes, const std::vector<engine::Handle<engine::Node>>& path,
               engine::Node* gecko);
    ::ElementContent* Target(int side) const;
    void HideFinishedGroup();
};
