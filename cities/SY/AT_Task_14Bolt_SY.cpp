/*
 * Ties a scene element to a puzzle panel. The element stays hidden until InitTask shows it and
 * makes its tap open panel gameID; Finish then closes that entrance, shows the souvenir and sends
 * the boat off.
 */
#include "cities/SY/AT_Task_14Bolt_SY.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"

void AT_Task_14Bolt_SY::Describe(engine::Fields<AT_Task_14Bolt_SY>& f) {
    using T = AT_Task_14Bolt_SY;
    f.Base<AT_TaskBase>();
    f.Field("obj_Chaun", &T::obj_Chaun);
    f.Field("elemtGame", &T::elemtGame);
    f.Field("gameID", &T::gameID);
    f.Field("trans_TargetPos", &T::trans_TargetPos);
}

void AT_Task_14Bolt_SY::OnCreate() {
    AT_TaskBase::OnCreate();
    // Hidden at creation so that it cannot be tapped before InitTask has given it a click action.
    if (IElmement* opener = elemtGame.Get()) opener->GetNode()->SetActive(false);
}

void AT_Task_14Bolt_SY::InitTask() {
    AT_TaskBase::InitTask();
    IElmement* opener = elemtGame.Get();
    if (!opener) return;
    opener->GetNode()->SetActive(true);
    ::ElementContent* content = opener->ElementContent();
    if (!content) return;
    content->SetBoxState(true);
    content->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this] {
        // The level is looked up at tap time, not when the action is bound.
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(gameID);
    })));
}

void AT_Task_14Bolt_SY::Finish() {
    // With the box off, the solved puzzle cannot be opened again from the scene.
    if (IElmement* opener = elemtGame.Get())
        if (::ElementContent* content = opener->ElementContent()) content->SetBoxState(false);
    if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->Show();
    engine::Node* boat = obj_Chaun.Get();
    engine::Node* mooring = trans_TargetPos.Get();
    // The boat needs both nodes; if either is absent, the souvenir has still been shown.
    if (boat && mooring) engine::tween::MoveTo(boat, mooring->Position(), kSailSeconds);
}

QV_COMPONENT(AT_Task_14Bolt_SY);
