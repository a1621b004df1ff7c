/*
 * Lets the duel's task decide when its panel may close: OnCreate gives the task a callback that
 * writes isCanClose, and CloseWindow reads that flag on each attempt.
 */
#include "cities/XA/Game4_JYZJ_XA.h"

#include "cities/XA/AT_Task5_JYZJ_XA.h"
#include "cities/XA/XASteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"

void Game4_JYZJ_XA::Describe(engine::Fields<Game4_JYZJ_XA>& f) {
    f.Base<BaseGamePanel>();
    f.Field("isCanClose", &Game4_JYZJ_XA::isCanClose);
    f.Field("task", &Game4_JYZJ_XA::task);
}

AT_TaskBase* Game4_JYZJ_XA::PanelTask() const {
    return task.Get();
}

void Game4_JYZJ_XA::OnCreate() {
    BaseGamePanel::OnCreate();
    // Without a task no callback is set, and isCanClose keeps its current value.
    if (AT_Task5_JYZJ_XA* duel = task.Get())
        duel->setCanClose = engine::Guard(this, [this](bool can) { isCanClose = can; });
}

void Game4_JYZJ_XA::CloseWindow() {
    if (!isCanClose) {
        xasteps::RefuseClose();
        return;
    }
    BaseGamePanel::CloseWindow();
}

QV_COMPONENT(Game4_JYZJ_XA);
