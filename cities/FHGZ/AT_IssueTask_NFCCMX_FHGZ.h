#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/tasks/AT_IssueTask.h"

// The floating lantern: giving the task launches the lantern (item 0) down
// the river; on arrival an even draw (the game's generator, which --seed
// fixes) lands it, and the task completes, or lets it drift off, and the
// attempt fails. A bought retry puts it back; the next giver tap launches it
// again with a new draw.
class AT_IssueTask_NFCCMX_FHGZ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_NFCCMX_FHGZ>& f);

    static constexpr int kAgainTextID = 1018;
    static constexpr int kFailTextID = 1019;
    static constexpr float kLaunchDelay = 1.5f;
    static constexpr float kFloatY = -5.883f;
    static constexpr float kFloatSeconds = 1;
    static constexpr float kAfterDrawDelay = 0.3f;
    static constexpr float kDriftY = -6.2f;
    static constexpr float kDriftSeconds = 1.5f;
    static constexpr float kFailDelay = 1.5f;  // after the draw
    static constexpr float kLandSeconds = 4;
    static constexpr float kBobRise = 0.03f;
    static constexpr float kBobSeconds = 1;
    static constexpr float kCompleteDelay = 2;  // after landing
    static engine::Vec3 LandingPlace() { return {-0.643f, -6.573f, 0}; }

    void OnStart() override;
    void ClickTriggerEle() override;
    void MoveHuaDeng();
    // The try-again pop-up's retry: the lantern waits at its start.
    void GameAgain();

    engine::Handle<engine::Node> zhedang;  // the cover over the landing place
    engine::Vec3 startPos{};               // the lantern's world position
    bool isGameAgain = false;              // the next giver tap launches again

private:
    engine::Node* Lantern() const;
    void Arrived();
    void Landed();

    engine::Tween move_;  // the lantern's current move
};
