#include "cities/SY/AT_Task_4_LJ_Sy.h"

#include "engine/content/ComponentTypes.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"

void AT_Task_4_LJ_Sy::Describe(engine::Fields<AT_Task_4_LJ_Sy>& f) {
    f.Base<AT_IssueTask>();
    f.Field("gameID", &AT_Task_4_LJ_Sy::gameID);
}

void AT_Task_4_LJ_Sy::ClickTriggerEle() {
    if (isChatAni) return;
    isChatAni = true;
    // Stays set: a triggered giver takes no more taps this visit.
    if (isTaskTrigger) return;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    PassCollectBox* bar = level ? level->CollectBox() : nullptr;
    if (!bar || !bar->ClickATTask(this, GetTaskCountInfo(false))) {
        FailToCLick();
        return;
    }
    // Started without the base trigger: no event and no hint glow.
    isTaskTrigger = true;
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->TriggerGame();
    level->Click_OpenGamePanel(gameID);
}

QV_COMPONENT(AT_Task_4_LJ_Sy);
