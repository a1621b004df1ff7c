/*
 * Ties a game panel to the door that leads to it. ClickDoor swaps the two door nodes once,
 * IntoScene asks the level for panel 0, and each OpenGameWindow lets the base open the window
 * before calling the task's IsComplete.
 */
#include "cities/YCL/TC_Game1_HPJB_YCL.h"

#include <utility>

#include "cities/YCL/AT_IssueTask_HPJB_YCL.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"

void TC_Game1_HPJB_YCL::Describe(engine::Fields<TC_Game1_HPJB_YCL>& f) {
    using T = TC_Game1_HPJB_YCL;
    f.Base<BaseGamePanel>();
    f.Field("openDoor", &T::openDoor);
    f.Field("closeDoor", &T::closeDoor);
    f.Field("aT_IssueTask_HPJB_YCL", &T::aT_IssueTask_HPJB_YCL);
    f.Method("ClickDoor", &T::ClickDoor);
    f.Method("IntoScene", &T::IntoScene);
    f.Method("CloseBtnShow", &T::CloseBtnShow);
}

void TC_Game1_HPJB_YCL::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    if (AT_IssueTask_HPJB_YCL* task = aT_IssueTask_HPJB_YCL.Get())
        task->IsComplete();
    else
        engine::Log::Error("TC_Game1_HPJB_YCL: 没有设置饭店任务");
}

void TC_Game1_HPJB_YCL::ClickDoor() {
    if (isOpen) return;
    // Nothing in this class sets the flag back, and it is not a described field, so the door
    // starts shut and stays open once tapped.
    isOpen = true;
    if (engine::Node* n = openDoor.Get()) n->SetActive(true);
    if (engine::Node* n = closeDoor.Get()) n->SetActive(false);
}

void TC_Game1_HPJB_YCL::IntoScene() {
    // isOpen is not consulted here; without a level instance the call does nothing.
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kRestaurantGameID);
}

void TC_Game1_HPJB_YCL::CloseBtnShow() {
    if (engine::Node* close = obj_Close.Get()) close->SetActive(true);
}

QV_COMPONENT(TC_Game1_HPJB_YCL);
