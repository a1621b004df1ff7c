/*
 * Declares the panel that stands between the dice controller and the request task. The controller
 * holds the bluff's state, the panel only the links and ending_, which settles a win, a loss or a
 * reopening.
 */
#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelSteps.h"

class AT_08_DiceController_Macao;
class AT_IssueTask;

// The dice table (gameID 8): hosts the dice bluff and reports its result;
// a loss offers a retry from the first claim.
class At_08_Game_Macao : public BaseGamePanel {
public:
    static void Describe(engine::Fields<At_08_Game_Macao>& f);

    static constexpr int kFailText = 2913;
    static constexpr int kAgainText = 2912;

    void InitPanel() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;
    // Skipping takes the same path as a real win, so the task is completed.
    void SkipGame() override { OnGameSuccess(); }

    void OverGame(bool isWin);
    void OnGameSuccess();
    void OnGameFailure();
    void ResetGame();

    engine::Handle<AT_08_DiceController_Macao> _diceController;
    engine::Handle<AT_IssueTask> _task;
    engine::Handle<engine::Node> _btn_Skip;

protected:
    // Gives the base panel its task; _task may be unset, in which case this is null.
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return _btn_Skip.Get(); }

private:
    panelsteps::Ending ending_;
};
