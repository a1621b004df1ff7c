/*
 * Turns the result of a minigame into a pop-up and, once that is answered, into the fate of its
 * task. Win and Lose both raise `decided`, which shuts the skip through CanSkip, and the retry
 * answer lowers it again. Task() is supplied by the concrete panel and may give null, so it is
 * tested before anything is read from it.
 */
#include "cities/LN/GamePanel_LN.h"

#include "cities/LN/LNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/AT_IssueTask.h"

void GamePanel_LN::Describe(engine::Fields<GamePanel_LN>& f) {
    f.Base<BaseGamePanel>();
    f.Field("skipButton", &GamePanel_LN::skipButton);
    f.Method("CloseGame", &GamePanel_LN::CloseGame);
}

AT_TaskBase* GamePanel_LN::PanelTask() const {
    return Task();
}

bool GamePanel_LN::Runs() const {
    return lnsteps::TaskRuns(Task());
}

bool GamePanel_LN::CanSkip() const {
    return Runs() && !decided;
}

void GamePanel_LN::Win() {
    decided = true;
    AT_IssueTask* task = Task();
    const int slot = task ? task->achievementID : -1;
    // The callback runs only after the pop-up, so it holds a handle and asks again whether the
    // task still exists.
    engine::Handle<AT_IssueTask> h(task);
    panelsteps::ShowWin(slot, engine::Guard(this, [this, h] {
                            CloseWindow();
                            if (AT_IssueTask* t = h.Get()) t->CompleteTask({0, 0, 0});
                        }));
}

void GamePanel_LN::Lose(int lossText, int retryText) {
    decided = true;
    AT_IssueTask* task = Task();
    ShowPanelLoseFlow(lossText, retryText, task ? task->achievementID : -1,
                      engine::Guard(this,
                                    [this] {
                                        // Lowered before GameAgain, so the panel's own reset
                                        // already works on an undecided game.
                                        decided = false;
                                        GameAgain();
                                    }),
                      engine::Guard(this, [this] { CloseGame(); }));
}

void GamePanel_LN::CloseGame() {
    CloseWindow();
    if (AT_IssueTask* task = Task()) task->TaskManualFail();
}
