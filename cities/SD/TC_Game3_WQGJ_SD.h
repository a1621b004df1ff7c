#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_WQGJ_SD;
class PlanarBody_SD;
class TC_WQGJ_Player_SD;
class TC_WQGJ_di_SD;

// The platform survival: after a count-down the runner bounces among
// sinking platforms for 30 s, steered by two hold buttons; surviving wins.
// The game stops while its skip ad plays and resumes when the ad reports.
class TC_Game3_WQGJ_SD : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game3_WQGJ_SD>& f);

    static constexpr float kCountdownWait = 0.35f;
    static constexpr float kPlaySeconds = 30;

    // The game stands still until it is played: the platforms and the
    // runner start disabled, the runner's body kinematic.
    void OnCreate() override;
    // The frame's, then the count-down, then play.
    void OpenGameWindow(std::function<void()> closeAction) override;
    void OnUpdate() override;
    void Z_Play();
    void Z_Stop();
    void RefishGame();
    void SkipGame() override;
    // The countdown text of `seconds` left ("09" below 10).
    static std::string TimeText(float seconds);

    std::vector<engine::Handle<TC_WQGJ_di_SD>> tC_WQGJ_Di_SDs;
    std::vector<engine::Handle<engine::BoxCollider2D>> bomb;
    engine::Handle<TC_WQGJ_Player_SD> tC_WQGJ_Player_SD;
    engine::Handle<PlanarBody_SD> player;
    engine::Handle<engine::Text> textTime;
    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_IssueTask_WQGJ_SD> aT_IssueTask_WQGJ_SD;
    std::vector<engine::Vec3> startPos;
    engine::Vec3 startPlayerPos;
    bool isPlay = false;
    float timer = 0;
    float finishTime = kPlaySeconds;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    void HoldForSkipAd(bool held) override;

private:
    void SetGame(bool on);
    void ShowTime();
};
