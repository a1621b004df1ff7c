/*
 * Binds the tap of the subclass's element to opening the subclass's panel.
 */
#include "cities/Macao/MacaoEnterClick.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"

void MacaoEnterClick::Describe(engine::Fields<MacaoEnterClick>& f) {
    (void)f;
}

void MacaoEnterClick::OnCreate() {
    if (::ElementContent* content = Content())
        content->SetL_ClickAction(engine::Action::Bind(this, &MacaoEnterClick::Enter));
}

void MacaoEnterClick::Enter() {
    // Asked at each tap, not when the action is bound, so a task whose state changes later opens
    // or closes the entrance at once.
    if (!CanEnter()) return;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(GameID());
}
