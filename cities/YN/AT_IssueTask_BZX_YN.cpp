/*
 * Ties a task to its panel: it opens the panel, tells it when the request chat is over and when
 * time has run out, and applies the finished look when the place is set up again. Whether the slot
 * is finished is asked of the level, not kept here.
 */
#include "cities/YN/AT_IssueTask_BZX_YN.h"

#include "cities/YN/YNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "level/LevelSceneMananger.h"

void AT_IssueTask_BZX_YN::Describe(engine::Fields<AT_IssueTask_BZX_YN>& f) {
    using T = AT_IssueTask_BZX_YN;
    f.Base<AT_PanelTask_YN>();
    f.Field("tC_Game3_BZX_YN", &T::gamePanel);
    f.Field("trigger", &T::trigger);
    f.Method("OpenDoor", &T::OpenDoor);
}

// Without a level the slot counts as unfinished.
bool AT_IssueTask_BZX_YN::SlotFinished() const {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    return level && level->BaseIDGetAchieveIsComplete(achievementID);
}

void AT_IssueTask_BZX_YN::OpenDoor() {
    if ((isTaskTrigger && !IsTaskOver()) || SlotFinished()) ynsteps::OpenPanel(kGameID);
}

void AT_IssueTask_BZX_YN::AfterTriggerChat(ATTriggerChatModel* /*bubble*/) {
    if (!IsGameLive()) return;
    if (BaseGamePanel* panel = PanelOrLog()) panel->OnTaskArmed(*this);
}

// The look must be handed in through SetFinishedLook before this runs; with none set, nothing
// happens.
void AT_IssueTask_BZX_YN::InitBZX() {
    if (SlotFinished() && finishedLook_) finishedLook_();
}

void AT_IssueTask_BZX_YN::TaskTimeOut() {
    AT_PanelTask_YN::TaskTimeOut();
    // An ended task takes no more steps: the show and the taps stop.
    isTriggerTask = false;
    if (BaseGamePanel* panel = GamePanel()) panel->OnTaskTimeOut();
}

QV_COMPONENT(AT_IssueTask_BZX_YN);
