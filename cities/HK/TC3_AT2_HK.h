#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Image;
class UiGroup;
}  // namespace engine
class AT02_AZDMJ_HK;

// The six-tap race (panel 3, slot 2): after the countdown, the six targets
// must be tapped in their order before the 4.5 s bar runs out. A target out
// of order or an empty bar loses, with a retry from target 0 and a full bar.
// While the skip's ad plays the bar stands still.
class TC3_AT2_HK : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC3_AT2_HK>& f);

    static constexpr float kSetTime = 4.5f;
    static constexpr int kTargets = 6;
    static constexpr int kAgainText = 3060;
    static constexpr int kFailText = 3061;
    static constexpr float kFadeInSeconds = 0.25f;
    static constexpr float kHitFadeSeconds = 0.5f;
    static constexpr float kCountdownWait = 0.2f;

    TC3_AT2_HK();

    void OnCreate() override;
    void InitPanel() override;
    void SkipGame() override;

    void ResetGame();
    void GameoStart();
    void Z_BtnClick_ZiDan(int index);
    void TimeOut();
    void Z_BtnClick_Skip();
    void GameSuc();
    void GameFail();

    float setTime = kSetTime;
    std::vector<engine::Handle<engine::Image>> img_Qiangs;
    engine::Handle<engine::Image> img_Progress;
    engine::Handle<engine::UiGroup> group_Buttom;
    engine::Handle<engine::Node> skip;
    int turn = 0;
    bool isGameStart = false;
    engine::Handle<AT02_AZDMJ_HK> task;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip.Get(); }
    bool CanSkip() const override;

private:
    void EndAttempt();

    engine::Tween seq;
    engine::Tween fadeIn_;
    int attempt_ = 0;  // which attempt a countdown belongs to
};
