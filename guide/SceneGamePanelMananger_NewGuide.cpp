/*
 * Opens a tutorial panel directly by its id; an id for which GetGame returns null is ignored.
 */
#include "guide/SceneGamePanelMananger_NewGuide.h"

#include "engine/content/ComponentTypes.h"

void SceneGamePanelMananger_NewGuide::Describe(engine::Fields<SceneGamePanelMananger_NewGuide>& f) {
    f.Base<SceneGamePanelMananger>();
}

void SceneGamePanelMananger_NewGuide::OpenGame(int gameID) {
    if (BaseGamePanel* panel = GetGame(gameID)) OpenPanel(panel);
}

QV_COMPONENT(SceneGamePanelMananger_NewGuide);
