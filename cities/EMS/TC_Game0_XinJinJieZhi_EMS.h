#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_TaskBase.h"

class Game_EMS;

// The windows panel (gameID 0): once its giver's task is armed, the windows
// must be tapped in a fixed order; each right tap plays one text effect, the
// first wrong tap fails the task at once (no pop-up). The whole order
// completes the task and clears the scene's slot-6 reveal.
class TC_Game0_XinJinJieZhi_EMS : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game0_XinJinJieZhi_EMS>& f);

    TC_Game0_XinJinJieZhi_EMS();

    static constexpr float kEffectPeak = 1.2f;
    static constexpr float kEffectInSeconds = 0.2f;
    static constexpr float kEffectSettleSeconds = 0.1f;

    void OnStart() override;
    void OpenGameWindow(std::function<void()> action) override;
    void InitPanel() override;

    // Arms the panel for its giver's task (the giver's accepted tap).
    void OnTaskArmed(AT_TaskBase& task) override;
    void ClickWindow(int idx);
    void PlayEffect(engine::Node* effect);
    // Every text effect stopped at scale 1.
    void StopAllTextEffect();
    // Every text shown and the order solved.
    void SkipGame() override;

    // The window to tap at each step.
    const std::vector<int> sequences{2, 0, 5, 3, 2, 1, 4, 4};

    std::vector<engine::Handle<engine::Button>> buttons;   // the windows, by index
    std::vector<engine::Handle<engine::Node>> transforms;  // one text effect per step
    engine::Handle<Game_EMS> gameComp;
    engine::Handle<engine::Node> skip_Button;
    engine::Handle<AT_TaskBase> issueTask;
    int totalTimes = 0;  // right taps so far
    bool isOpenTask = false;
    bool isCompleteTask = false;

protected:
    AT_TaskBase* PanelTask() const override { return issueTask.Get(); }
    engine::Node* SkipButton() const override { return skip_Button.Get(); }
    // A time-out leaves the skip shown until the panel reopens: no ad for nothing.
    bool CanSkip() const override { return IsPlaying(); }

private:
    // Armed and its task still running (not timed out or closed).
    bool IsPlaying() const;
    void Solved();
};
