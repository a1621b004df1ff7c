#include "guide/SceneGamePanelMananger_NewGuide.h"

#include "engine/content/ComponentTypes.h"

void SceneGamePanelMananger_NewGuide::OpenGame(int gameID) {
    if (BaseGamePanel* panel = GetGame(gameID)) OpenPanel(panel);
}

QV_COMPONENT(SceneGamePanelMananger_NewGuide);
