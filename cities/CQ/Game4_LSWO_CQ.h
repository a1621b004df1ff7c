#pragma once

#include <functional>
#include <vector>

#include "engine/anim/UiSkeletonPlayer.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Image;
}
class AT_IssueTask_LSWO_CQ;

// The chase (gameID 4): a runner flees a chaser over a scrolling floor;
// each tap of the run button adds 0.25 s to the runner's lead while it is
// below 1.25 s (1.5 s at the start). A lead of 0.6 s or less is a capture
// (the loss); 10 s held out, the chaser changes and the task is complete.
// The panel has no close button: a win, a give-up or a skip ends it.
class Game4_LSWO_CQ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game4_LSWO_CQ>& f);

    static constexpr float kChaseSeconds = 10;
    static constexpr float kStartLead = 1.5f;
    static constexpr float kTapLead = 0.25f;
    static constexpr float kTapBelow = 1.25f;
    static constexpr float kCaughtLead = 0.6f;
    static constexpr float kFiguresEndY = -75;
    static constexpr int kFailText = 2609;
    static constexpr int kAgainText = 2610;
    static constexpr const char* kRun = "run";
    static constexpr const char* kIdle = "daiji";

    void OpenGameWindow(std::function<void()> action) override;
    void OnUpdate() override;
    // The task's accepted tap: the runner waits in its idle pose.
    void OnTaskArmed(AT_TaskBase& /*task*/) override { isTriggerTask = true; }

    void ClickRun();
    void EndShow();
    // One frame of the chase, `dt` seconds long.
    void Step(float dt);
    void FloorMove(int index, float dt);
    // The paid skip with the chase paused while the ad plays (bound in the
    // scene to the skip button).
    void OnClickSkipChase();
    void SkipGame() override;

    // The runner's x (panel units) for a lead.
    static float RunnerX(float lead);
    float Lead() const { return recordTime; }
    bool Running() const { return totalSwitch; }

    engine::Handle<AT_IssueTask_LSWO_CQ> aT_IssueTask_LSWO_CQ;
    engine::Handle<engine::Node> skipButton;
    std::vector<engine::Handle<engine::Node>> dimian;
    engine::Handle<engine::Node> startPos;
    engine::Handle<engine::Node> endtPos;
    engine::Handle<engine::Node> people;
    engine::Handle<engine::UiSkeletonPlayer> peopleSk;
    engine::Handle<engine::Node> peopleStartPos;
    engine::Handle<engine::UiSkeletonPlayer> guaiwuSk1;
    engine::Handle<engine::UiSkeletonPlayer> guaiwuSk2;
    engine::Handle<engine::Image> xiaoren;      // the figure that recedes
    engine::Handle<engine::Node> xiaorenObj;    // never used
    engine::Handle<engine::Image> xiaorenImg2;  // never used
    engine::Handle<engine::Image> run;
    float totalTime = kChaseSeconds;
    float testSpeed = 55;
    float testFloorSpeed = 4;
    bool isTriggerTask = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }

private:
    void StartChase();
    void Caught();
    void Escaped(bool skipped);
    void Retry();
    void GiveUp();
    void SetRunButton(bool on);
    void Loop(engine::UiSkeletonPlayer* sk, const char* animation);

    float posY = -111;
    float recordTime = kStartLead;
    bool isFirst = true;
    bool isEnd = true;
    float floorSpeed = 0.5f;  // never read
    float nowPos = 0;         // never read
    bool totalSwitch = false;
    bool decided_ = false;  // caught, escaped or skipped: this attempt is over
};
