#include "cities/DH/AT_IssueTask_PB_DH.h"

#include "engine/content/ComponentTypes.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"

void AT_IssueTask_PB_DH::Describe(engine::Fields<AT_IssueTask_PB_DH>& f) {
    f.Base<AT_IssueTask>();
}

void AT_IssueTask_PB_DH::ClickTriggerEle() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    if (isTaskTrigger) {
        level->Click_OpenGamePanel(kQuizGameID);
        return;
    }
    // A refusal shows no line here, so nothing holds later taps back.
    PassCollectBox* bar = level->CollectBox();
    if (!bar || !bar->ClickATTask(this, GetTaskCountInfo(false))) {
        FailToCLick();
        return;
    }
    // Started without the base trigger: no trigger log, event or hint glow.
    isTaskTrigger = true;
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->TriggerGame();
    level->Click_OpenGamePanel(kQuizGameID);
}

QV_COMPONENT(AT_IssueTask_PB_DH);
