/*
 * Turns a tap on a scene element into the opening of a game panel. The tap is bound once at
 * creation, and the element may be absent.
 */
#include "cities/HZ/AT_TaskBase_BQLJS_HZ.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "level/LevelSceneMananger.h"

void AT_TaskBase_BQLJS_HZ::Describe(engine::Fields<AT_TaskBase_BQLJS_HZ>& f) {
    f.Base<AT_TaskBase>();
    f.Field("elementContent", &AT_TaskBase_BQLJS_HZ::elementContent);
}

void AT_TaskBase_BQLJS_HZ::OnCreate() {
    AT_TaskBase::OnCreate();
    if (::ElementContent* e = elementContent.Get())
        e->AddL_ClickAction(engine::Action::Bind(this, &AT_TaskBase_BQLJS_HZ::Open));
}

void AT_TaskBase_BQLJS_HZ::Open() {
    // Hidden on the first tap, and nothing here shows it again.
    if (::ElementContent* e = elementContent.Get()) e->GetNode()->SetActive(false);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

QV_COMPONENT(AT_TaskBase_BQLJS_HZ);
