/*
 * Links a locked box in the place to the lock's panel: taps on the giver prepare the panel, taps
 * on the box open it. The open-box sprite is set either by the panel once solved or by InitJSZ for
 * a slot already finished.
 */
#include "cities/YN/AT_IssueTask_JSZ_YN.h"

#include "cities/YN/YNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "level/LevelSceneMananger.h"

void AT_IssueTask_JSZ_YN::Describe(engine::Fields<AT_IssueTask_JSZ_YN>& f) {
    using T = AT_IssueTask_JSZ_YN;
    f.Base<AT_PanelTask_YN>();
    f.Field("tC_Game2_JSZ_YN", &T::gamePanel);
    f.Field("BoxSprite", &T::BoxSprite);
    f.Field("OpenBox", &T::OpenBox);
}

void AT_IssueTask_JSZ_YN::ClickTriggerEle() {
    if (isChatAni) return;
    AT_PanelTask_YN::ClickTriggerEle();
    // Re-shown, refused or accepted alike: the panel has its wheels from now on.
    if (BaseGamePanel* panel = PanelOrLog()) panel->AttachTask(*this);
}

void AT_IssueTask_JSZ_YN::ClickAchieveItem(int /*clickItemIndex*/) {
    ynsteps::OpenPanel(kGameID);
}

void AT_IssueTask_JSZ_YN::TaskTimeOut() {
    AT_PanelTask_YN::TaskTimeOut();
    // Cleared before the panel hears of the time-out, so IsGameLive is already false when
    // OnTaskTimeOut runs.
    isTriggerTask = false;
    if (BaseGamePanel* panel = GamePanel()) panel->OnTaskTimeOut();
    TriggerStop();
}

void AT_IssueTask_JSZ_YN::InitJSZ() {
    // Without a level instance the box keeps the sprite it has.
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (level && level->BaseIDGetAchieveIsComplete(achievementID)) OpenB();
}

void AT_IssueTask_JSZ_YN::OpenB() {
    if (engine::SpriteRenderer* box = BoxSprite.Get()) box->sprite = OpenBox;
}

void AT_IssueTask_JSZ_YN::TriggerStop() {
    if (AT_TaskItem* box = ItemAt(0))
        if (::ElementContent* content = box->ElementContent()) content->RmL_AllAction();
}

QV_COMPONENT(AT_IssueTask_JSZ_YN);
