#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Task00_JQMD_GD;
class Game0_Answer_JQMD_GD;

// The six-digit lock (gameID 0): each press turns one wheel on a digit (9
// wraps to 0); the lock opens when they read 1, 7, 5, 8, 7, 1. A watched skip
// ad shows the answer and wins. The end of the task's countdown fails it.
class Game0_JQMD_GD : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game0_JQMD_GD>& f);

    static constexpr int kTimeOutText = 2105;

    void OpenGameWindow(std::function<void()> closeAction) override;
    void CloseWindow() override;
    void InitPanel() override;
    void ClickNum(int id);
    bool JudgeIsSuc() const;
    // The countdown's end: the failure pop-up, then the lock is dead.
    void TaskTimeOutFail();
    void OnTaskTimeOut() override { TaskTimeOutFail(); }
    // Bound in the scene to the skip button: hidden only once an ad started.
    void Z_BtnClick_Skip();
    void AdvCallBack(bool isSuc);

    std::vector<engine::Handle<Game0_Answer_JQMD_GD>> answer;
    std::vector<engine::SpritePtr> sprites;
    engine::Handle<AT_Task00_JQMD_GD> task;
    engine::Handle<engine::Node> obj_Skip;
    std::vector<int> nowArray = std::vector<int>(6, 0);
    std::vector<int> rightArray{1, 7, 5, 8, 7, 1};
    bool isGameOpen = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return obj_Skip.Get(); }

private:
    void ShowDigit(int wheel, int digit);
    void SetWheels(bool on);
    // The success pop-up, then the task's completion and the panel closed.
    void Win();
};
