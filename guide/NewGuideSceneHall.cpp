/*
 * Wires two scene entries to one handler that opens the tapped game's panel and, in the tutorial
 * level, starts the matching explanation. The flag each entry passes picks both.
 */
#include "guide/NewGuideSceneHall.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "guide/LevelMananger_NewGuide.h"

void NewGuideSceneHall::Describe(engine::Fields<NewGuideSceneHall>& f) {
    f.Field("entry_game0", &NewGuideSceneHall::entry_game0);
    f.Field("entry_game1", &NewGuideSceneHall::entry_game1);
}

void NewGuideSceneHall::OnStart() {
    if (::ElementContent* e = entry_game0.Get())
        e->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [this] { ClickEntry(true); })));
    if (::ElementContent* e = entry_game1.Get())
        e->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [this] { ClickEntry(false); })));
}

void NewGuideSceneHall::ClickEntry(bool isGame0) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    level->Click_OpenGamePanel(isGame0 ? kGame0 : kGame1);
    // In another kind of level the cast gives null, and the tap only opens the panel.
    if (auto* tutorialLevel = dynamic_cast<LevelMananger_NewGuide*>(level))
        tutorialLevel->StartTCGuide(isGame0);
}

QV_COMPONENT(NewGuideSceneHall);
