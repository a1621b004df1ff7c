#include "cities/TWG/AT_IssueTask_LWY_TWG.h"

#include "cities/TWG/TC_Game3_LWY_TWG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"

void AT_IssueTask_LWY_TWG::Describe(engine::Fields<AT_IssueTask_LWY_TWG>& f) {
    using T = AT_IssueTask_LWY_TWG;
    f.Base<AT_IssueTask>();
    f.Field("tC_Game3_LWY_TWG", &T::tC_Game3_LWY_TWG);
    f.Field("exitBtn", &T::exitBtn);
}

void AT_IssueTask_LWY_TWG::SetExitShown(bool shown) {
    if (engine::Node* n = exitBtn.Get()) n->SetActive(shown);
}

void AT_IssueTask_LWY_TWG::ClickTriggerEle() {
    if (isChatAni) return;
    // A started walk keeps the flag: the walker takes no more taps.
    isChatAni = true;
    if (isTaskTrigger) return;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    PassCollectBox* bar = level ? level->CollectBox() : nullptr;
    if (bar && bar->ClickATTask(this, GetTaskCountInfo(false))) {
        if (TC_Game3_LWY_TWG* panel = tC_Game3_LWY_TWG.Get())
            panel->ClickDialog();
        else
            engine::Log::Error("AT_IssueTask_LWY_TWG: 没有设置走格子面板");
        TriggerTask();
        if (AT_TriggerElement* giver = triggerEle.Get()) giver->TriggerGame();
        InitATItem();
        return;
    }
    SetExitShown(true);
    FailToCLick();
}

void AT_IssueTask_LWY_TWG::CompleteTask(engine::Vec3 position) {
    const bool wasOver = IsTaskOver();
    AT_IssueTask::CompleteTask(position);
    if (wasOver) return;
    SetExitShown(false);
    // The souvenir waits in the walker's reward bubble inside the panel.
    if (TC_Game3_LWY_TWG* panel = tC_Game3_LWY_TWG.Get()) panel->SetCloseLocked(true);
}

void AT_IssueTask_LWY_TWG::TaskGot() {
    AT_IssueTask::TaskGot();
    if (!isTaskGet) return;
    if (TC_Game3_LWY_TWG* panel = tC_Game3_LWY_TWG.Get()) panel->SetCloseLocked(false);
    SetExitShown(true);
}

QV_COMPONENT(AT_IssueTask_LWY_TWG);
