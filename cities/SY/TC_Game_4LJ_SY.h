#pragma once

#include "cities/SY/AT_Task_4_LJ_Sy.h"
#include "cities/SY/TC_Game_4LJ_ZhuGanAni_SY.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

// The bamboo-pole dance panel (gameID 2): a start countdown, then the poles;
// a win completes the task, a loss offers a paid retry or giving up, and a
// rewarded ad skips the game. Its close button never shows: a close during
// the countdown would leave the game running behind a closed panel, so the
// panel is left only by a win, a skip or giving up.
class TC_Game_4LJ_SY : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game_4LJ_SY>& f);

    static constexpr float kCountdownWait = 0.35f;
    static constexpr int kLoseTextID = 100;
    static constexpr int kAgainTextID = 101;

    void OnCreate() override;
    void InitPanel() override;
    void IsSuc(bool f);
    void GameAgain();
    void CloseGame();
    // The poles stop and the dance is won.
    void SkipGame() override;

    engine::Handle<TC_Game_4LJ_ZhuGanAni_SY> zhugan;
    engine::Handle<AT_Task_4_LJ_Sy> task;
    engine::Handle<engine::Node> skipButton;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    // Won while the ad played: no second ending.
    bool CanSkip() const override { return !decided_; }

private:
    void InitPoles();
    // Closes the panel and completes the task.
    void EndWon();
    bool decided_ = false;  // won or skipped: no second ending
};
