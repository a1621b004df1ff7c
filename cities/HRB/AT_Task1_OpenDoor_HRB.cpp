/*
 * Gives a door two kinds of tap: Click counts them, spends the first on swapping the sprite and
 * passes later ones to the level to open the panel. GameOver is registered for scene wiring and
 * sets the flag that stops the panel from opening.
 */
#include "cities/HRB/AT_Task1_OpenDoor_HRB.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "level/IElmement.h"
#include "level/LevelSceneMananger.h"

void AT_Task1_OpenDoor_HRB::Describe(engine::Fields<AT_Task1_OpenDoor_HRB>& f) {
    using T = AT_Task1_OpenDoor_HRB;
    f.Field("gameID", &T::gameID);
    f.Field("sprite_Open", &T::sprite_Open);
    f.Field("element", &T::element);
    f.Method("GameOver", &T::GameOver);
}

void AT_Task1_OpenDoor_HRB::OnCreate() {
    if (!element)
        if (IElmement* e = GetNode()->GetComponent<IElmement>()) element = e->ElementContent();
    if (::ElementContent* e = element.Get())
        e->SetL_ClickAction(engine::Action::Bind(this, &AT_Task1_OpenDoor_HRB::Click));
    else
        engine::Log::Error("AT_Task1_OpenDoor_HRB: 没有门的点击区");
}

void AT_Task1_OpenDoor_HRB::Click() {
    // Counted before the test, so the first tap is used up even when there is no sprite to change.
    if (++clickCount == 1) {
        ::ElementContent* e = element.Get();
        if (engine::SpriteRenderer* sr = e ? e->SprteR() : nullptr) sr->sprite = sprite_Open;
        return;
    }
    // Tested after the first-tap branch, so the door can still be opened once GameOver was called.
    if (isGameover) return;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(gameID);
}

QV_COMPONENT(AT_Task1_OpenDoor_HRB);
