#pragma once

#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_TaskBase.h"

// The ball throw (gameID 0): from the grant an aim line lights on each man in
// turn, moving on every 0.8 s; the throw button throws the ball along the lit
// line (clip "ball" + line number from 1). The right man completes the task
// 1 s later; any other fails, with a retry from the line thrown at. No skip.
class TC_Game0_XiuQiu_TT : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game0_XiuQiu_TT>& f);

    TC_Game0_XiuQiu_TT();

    static constexpr float kAimSeconds = 0.8f;
    static constexpr float kThrowSeconds = 1.0f;
    static constexpr int kAgainTextID = 1238;
    static constexpr int kFailTextID = 1239;
    static constexpr engine::Vec3 kBallStart{-0.087f, 0.039f, 0};

    // The name of the ball's clip for line `line` (0-based).
    static std::string ClipName(int line) { return "ball" + std::to_string(line + 1); }

    // The grant: the aim starts.
    void OnTaskArmed(AT_TaskBase& task) override;
    void StartGame();
    void InitEvent();
    void ResetAllLineState();
    // The throw button.
    void Throw();
    // The task ended without a throw that counts (timed out): the aim stops
    // and no throw is taken any more.
    void OnTaskTimeOut() override;

    std::vector<engine::Handle<engine::Node>> lines;
    engine::Handle<engine::Button> click_btn;
    engine::Handle<engine::ClipPlayer> ball;
    int rightMan = 0;
    int currentIdx = 0;
    bool isStop = false;
    engine::Handle<AT_TaskBase> taskComp;
    engine::Tween tween;

protected:
    AT_TaskBase* PanelTask() const override { return taskComp.Get(); }

private:
    void Landed();
    void Retry();

    bool eventBound_ = false;
};
