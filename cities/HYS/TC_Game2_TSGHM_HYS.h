#pragma once

#include <functional>
#include <vector>

#include "cities/HYS/TC_Game2_ImageDirection_HYS.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/NodeSteps.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_TSGHM_HYS;

// The direction panel (gameID 1): a stack of pictures, each asking for the
// left or the right button. A right press shrinks the top picture away and
// shows the next; a wrong one fails the game (retry from the first picture,
// or give up). Answering the last picture wins, with no success pop-up.
// Closing mid-game keeps the place for the next opening.
class TC_Game2_TSGHM_HYS : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game2_TSGHM_HYS>& f);

    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr int kAgainTextID = 1125;
    static constexpr int kFailTextID = 1126;

    void OpenGameWindow(std::function<void()> action) override;

    void ClickLeft();
    void ClickRight();
    // The game ends won.
    void SkipGame() override;
    // Completes the task once every picture has shrunk away.
    void IsGameOver();
    void GameAgain();
    void CloseGame();
    bool IsOver() const { return isOver_; }

    std::vector<engine::Handle<TC_Game2_ImageDirection_HYS>> allIma;  // in play order
    engine::Handle<engine::Button> left;
    engine::Handle<engine::Button> right;
    engine::Handle<engine::Button> skipButton;
    engine::Handle<AT_IssueTask_TSGHM_HYS> aT_IssueTask_TSGHM_HYS;
    int index = 0;  // pictures answered; the current picture

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return nodesteps::NodeOf(skipButton); }
    bool CanSkip() const override { return !isOver_; }

private:
    void Answer(ImaDirection side);
    // The game's end: panel closed, buttons off, opener switched off.
    void EndGame();

    bool isOver_ = false;     // won, skipped or given up: it ends the task once
    bool isWaiting_ = false;  // a wrong press waits for retry or give-up
};
