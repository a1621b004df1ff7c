/*
 * Turns a scene element into a button for a game panel. Creation finds the tap element through the
 * IElmement on the same node and binds OpenPanel to it, and OpenPanel asks the level to open
 * gameID. For a one-time opener, the first tap also swaps the tap action for a toast.
 */
#include "cities/HRB/AT_OpenXinChunDoor_HRB.h"

#include "cities/HRB/TaskSteps_HRB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "level/IElmement.h"
#include "level/LevelSceneMananger.h"

void AT_OpenXinChunDoor_HRB::Describe(engine::Fields<AT_OpenXinChunDoor_HRB>& f) {
    f.Field("gameID", &AT_OpenXinChunDoor_HRB::gameID);
    f.Field("isOnlyOpenOnce", &AT_OpenXinChunDoor_HRB::isOnlyOpenOnce);
}

void AT_OpenXinChunDoor_HRB::OnCreate() {
    // Without an IElmement on the node, element stays null, so every later use, also in
    // subclasses, has to test it.
    IElmement* e = GetNode()->GetComponent<IElmement>();
    element = e ? e->ElementContent() : nullptr;
    if (::ElementContent* content = element.Get())
        content->AddL_ClickAction(engine::Action::Bind(this, &AT_OpenXinChunDoor_HRB::OpenPanel));
    else
        engine::Log::Error("AT_OpenXinChunDoor_HRB: 没有点击区:" + GetNode()->Name());
}

void AT_OpenXinChunDoor_HRB::OpenPanel() {
    // Later taps get the toast instead of every tap action of the element.
    if (isOnlyOpenOnce)
        if (::ElementContent* content = element.Get())
            content->SetL_ClickAction(
                engine::Action::Bind(this, &AT_OpenXinChunDoor_HRB::ShowOpenedToast));
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(gameID);
}

void AT_OpenXinChunDoor_HRB::ShowOpenedToast() {
    hrbsteps::ShowToast(kOpenedTextID);
}

QV_COMPONENT(AT_OpenXinChunDoor_HRB);
