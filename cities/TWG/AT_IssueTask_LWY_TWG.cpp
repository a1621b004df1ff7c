/*
 * Starts the grid walk from a tap on the walker and shows or hides the panel's exit button to
 * match. A tap asks the collect bar for a slot: if accepted, the task is armed and triggered
 * before its items are set up; if refused, the exit appears. Completion hides the exit, and a
 * taken souvenir brings it back.
 */
#include "cities/TWG/AT_IssueTask_LWY_TWG.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/PassCollectBox.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_LWY_TWG::Describe(engine::Fields<AT_IssueTask_LWY_TWG>& f) {
    using T = AT_IssueTask_LWY_TWG;
    f.Base<AT_PanelGameTask>();
    // The content name differs from the member it fills, gamePanel, which is inherited.
    f.Field("tC_Game3_LWY_TWG", &T::gamePanel);
    f.Field("exitBtn", &T::exitBtn);
}

AT_IssueTask_LWY_TWG::AT_IssueTask_LWY_TWG() {
    refusedSouvenir = RefusedSouvenir::Holds;
}

void AT_IssueTask_LWY_TWG::ClickTriggerEle() {
    if (isChatAni) return;
    // A started walk keeps the flag: the walker takes no more taps.
    isChatAni = true;
    if (isTaskTrigger) return;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // Without a level or a bar the tap takes the same path as a refused slot.
    PassCollectBox* bar = level ? level->CollectBox() : nullptr;
    if (bar && bar->ClickATTask(this, GetTaskCountInfo(false))) {
        isTriggerTask = true;
        OnArmed();
        TriggerTask();
        if (AT_TriggerElement* giver = triggerEle.Get()) giver->TriggerGame();
        InitATItem();
        return;
    }
    nodesteps::SetShown(exitBtn, true);
    FailToCLick();
}

void AT_IssueTask_LWY_TWG::CompleteTask(engine::Vec3 position) {
    // Read before the base call, which can end the task; a repeated call then leaves the exit
    // alone.
    const bool wasOver = IsTaskOver();
    AT_PanelGameTask::CompleteTask(position);
    if (!wasOver) nodesteps::SetShown(exitBtn, false);
}

void AT_IssueTask_LWY_TWG::TaskGot() {
    AT_PanelGameTask::TaskGot();
    // The base call can leave isTaskGet false, and then the exit is not shown.
    if (isTaskGet) nodesteps::SetShown(exitBtn, true);
}

QV_COMPONENT(AT_IssueTask_LWY_TWG);
