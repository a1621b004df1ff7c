#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask;

// What Liaoning's four panels share: the result of a game reported through
// the shared pop-ups and the paid skip. A win shows the success pop-up and,
// once it closes, closes the panel and completes the task; a loss shows the
// failure pop-up and the try-again question (GameAgain, or CloseGame to give
// up). A game counts only while its task runs (accepted, not ended).
class GamePanel_LN : public BaseGamePanel {
public:
    static void Describe(engine::Fields<GamePanel_LN>& f);

    // The skip button stands in the panel for good: a closing keeps it.
    GamePanel_LN() { skipRules.hideOnClose = false; }

    // The try-again question's retry; the game's own reset.
    virtual void GameAgain() {}
    // The give-up: the panel closes and the task fails.
    void CloseGame();

    engine::Handle<engine::Node> skipButton;

protected:
    // The task played here; set in the scene under the panel's own field.
    virtual AT_IssueTask* Task() const = 0;
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    // While the task runs and the game is not decided.
    bool CanSkip() const override;
    // The task runs (lnsteps::TaskRuns).
    bool Runs() const;

    // The success pop-up for the task's slot, then the panel closes and the
    // task completes at the zero position. Decides the game.
    void Win();
    // The failure pop-up (`lossText`, the slot), then the try-again question
    // (`retryText`). Decides the game until GameAgain.
    void Lose(int lossText, int retryText);
    // A result came: no second one and no skip until the game is open again.
    bool decided = false;
};
