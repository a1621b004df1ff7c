#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Task5_EZJZW_TW;
class Game3_EZJZW_Item_TW;

// Panel 3, the three-wheel lock: taps step the wheels' digits, the confirm
// button checks them against rightAnswer; right wins, wrong loses with a
// retry (giving up fails the task).
class Game3_EZJZW_Control_TW : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game3_EZJZW_Control_TW>& f);

    static constexpr int kWheels = 3;
    static constexpr int kAgainText = 1424;
    static constexpr int kFailText = 1425;

    Game3_EZJZW_Control_TW();

    void InitPanel() override;
    void ClickItem(int indexID);
    void Z_BtnClick_Sure();
    bool IsWin() const;
    void GameAgain();
    void CloseGame();
    void Z_BtnClick_Skip() { OnClickSkipButton(); }
    void SkipGame() override;
    void AttachTask(AT_TaskBase& task) override;
    // The slot ran out: the lock freezes and the panel closes.
    void OnTaskTimeOut() override;

    std::vector<engine::Handle<Game3_EZJZW_Item_TW>> item;
    std::vector<engine::SpritePtr> sp_Num;
    std::array<int, kWheels> result{};
    std::vector<int> rightAnswer;
    bool isGameOver = false;
    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_Task5_EZJZW_TW> task;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override { return !isGameOver && !TaskOver(); }

private:
    void ShowWheels();
    void Win();
    engine::SpritePtr Digit(int d) const;
};
