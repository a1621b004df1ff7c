#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Task05_HSH_GD;
class Game4_HHSTC_Car_GD;
class Game4_HHSTC_Lu_Step_GD;

// The road dodge (gameID 4): two road pieces scroll down under the car,
// each carrying a random obstacle; a crash offers a retry, and the
// sucTurn-th passing piece wins. The road moves `speed` world units a 1/60 s
// only while the panel shows, so it never wins or crashes unseen.
class Game4_HHSTC_GD : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game4_HHSTC_GD>& f);

    static constexpr int kAgainText = 2110;
    static constexpr int kLossText = 2111;
    static constexpr float kCountdownWait = 0.5f;
    static constexpr float kCrashStop = 0.1f;
    static constexpr float kFrame = 1.0f / 60;

    // The base opening, then, once the body is in, the car in the middle
    // lane; the skip shows once a run starts.
    void OpenGameWindow(std::function<void()> closeAction) override;
    // The first opening: the pieces laid out and the count-down to the run.
    void InitPanel() override;
    void OnUpdate() override;
    void Turn();
    void GameFail();
    void GameAgain();
    void GameOver();
    // Bound in the scene to the skip button: the road stops while an ad plays.
    void Z_BtnCLick_Skip();
    void AdvCallBack(bool isSuc);

    engine::Handle<Game4_HHSTC_Lu_Step_GD> step;
    engine::Handle<Game4_HHSTC_Lu_Step_GD> step1;
    engine::Handle<Game4_HHSTC_Car_GD> car;
    engine::Handle<AT_Task05_HSH_GD> task;
    engine::Handle<engine::Button> btn_Left;
    engine::Handle<engine::Button> btn_Right;
    engine::Handle<engine::Node> obj_Skip;
    int sucTurn = 15;
    float speed = -0.16f;
    bool isGameOver = true;
    bool isMove = false;
    int turn = 0;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return obj_Skip.Get(); }

private:
    void LayRoad();
    // The count-down, then the run.
    void StartRun();
    void SetLaneButtons(bool on);
    void Win();
};
