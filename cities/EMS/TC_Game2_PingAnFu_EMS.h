#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_TaskBase.h"

// The pillars panel (gameID 2): once its giver's task is armed, the pillars
// must be tapped in a fixed order, each right tap pulsing the pillar. A
// wrong tap goes through the failure and try-again pop-ups (retry from the
// first entry, or give up); the whole order completes the task.
class TC_Game2_PingAnFu_EMS : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game2_PingAnFu_EMS>& f);

    TC_Game2_PingAnFu_EMS();

    static constexpr int kLoseTextID = 218;
    static constexpr int kAgainTextID = 217;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 0.3f;
    static constexpr float kAutoTapStep = 0.2f;

    void OpenGameWindow(std::function<void()> action) override;
    void InitPanel() override;

    // Arms the panel for its giver's task and binds the pillars.
    void OnTaskArmed(AT_TaskBase& armed) override;
    void ClickPillar(int clickIdx);
    // The order played by itself, a tap a step.
    void SkipGame() override;

    // The pillar to tap at each step.
    const std::vector<int> clickIdxs{0, 3, 1, 1, 2, 2};

    std::vector<engine::Handle<engine::Button>> pillars;  // child 1 of each is pulsed
    engine::Handle<engine::Node> skip_Button;
    engine::Handle<AT_TaskBase> task;
    int idx = 0;  // right taps so far
    bool isTriggerTask = false;
    bool isGameOver = false;

protected:
    AT_TaskBase* PanelTask() const override { return task.Get(); }
    engine::Node* SkipButton() const override { return skip_Button.Get(); }
    bool CanSkip() const override { return IsRunning(); }

private:
    // Armed and its task still running (not timed out or closed).
    bool IsRunning() const;
    // A tap of the player (the skip's own taps go straight to ClickPillar).
    void PlayerTap(int clickIdx);
    void Pulse(int clickIdx);
    // The try-again pop-up's answers: from the first entry again, or the task failed.
    void Retry();
    void GiveUp();
    bool autoPlaying_ = false;
};
