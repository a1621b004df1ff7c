#pragma once

#include <array>
#include <vector>

#include "cities/YN/TC_GamePanel_YN.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class AT_IssueTask_TD_YN;

// The tower lights (gameID 4): three lights cycle through their colours on
// the engine's fixed step, each stopped by a tap on its tower. Stage 1 is
// tower 0 alone (right colour 3); stage 2 towers 1 and 2 side by side (4 and
// 1). A wrong stop fails (2407) with a retry (2406) from stage 1 that keeps
// the right stops made. After a count-down, once a visit, the lights start.
// A skip ad that starts pauses the lights until it ends.
class TC_Game4_TD_YN : public TC_GamePanel_YN {
public:
    static void Describe(engine::Fields<TC_Game4_TD_YN>& f);

    static constexpr int kTowers = 3;
    static constexpr int kAgainText = 2406;
    static constexpr int kFailText = 2407;
    // Timers reach their limit within float rounding of whole steps.
    static constexpr float kTimerSlack = 1e-4f;

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> closeAction) override;
    // The tower was tapped in the place: the lights may cycle.
    void OnTaskArmed(AT_TaskBase& task) override;
    void OnTaskTimeOut() override;
    void OnFixedUpdate() override;

    void CountTime();
    void ChangeLight(int index);
    // A tap on tower index's button.
    void ClickTower(int index);
    void JudgeTrue(int index);
    bool IsWin() const;
    void GameAgain();
    void SkipGame() override;

    engine::Handle<AT_IssueTask_TD_YN> aT_IssueTask_TD_YN;
    std::vector<engine::Handle<engine::Node>> towers;  // 0: stage 1, 1: stage 2
    std::vector<engine::Handle<engine::Image>> colorImgs;
    std::vector<engine::SpritePtr> colors;
    std::vector<engine::SpritePtr> colors1;
    std::vector<engine::SpritePtr> colors2;
    std::array<int, kTowers> imgPos{};
    std::array<bool, kTowers> isOn{};
    std::array<bool, kTowers> result{};
    std::vector<int> results{3, 4, 1};
    std::vector<float> limitTimes{2.6f, 2.1f, 2.1f};
    float doTimer_0 = 0;
    float doTimer_1 = 0;
    float doTimer_2 = 0;
    bool totalSwitch = false;
    bool isCountTime = true;
    std::vector<engine::Handle<engine::Image>> towerBtns;

protected:
    AT_PanelTask_YN* GameTask() const override;
    // Back on after the ad, unless the game ended while it played.
    void HoldForSkipAd(bool held) override { totalSwitch = !held && IsPlayable(); }

private:
    float& Timer(int index);
    const std::vector<engine::SpritePtr>& ColoursOf(int index) const;
    void ShowColour(int index, int colour);
    // Every light on, its timer at 0 and its next colour 0.
    void RestartLights();
    void ShowStage(int stage);
    // The win's end: the task completes, the panel closes, the tower is dead.
    void Finish();

    std::array<int, kTowers> nextColour_{};
    bool failing_ = false;  // a wrong stop's pop-ups are up
};
