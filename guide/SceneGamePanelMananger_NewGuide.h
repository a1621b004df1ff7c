#pragma once

#include "engine/content/FieldKinds.h"
#include "level/minigames/SceneGamePanelMananger.h"

// The tutorial's panel registry: a panel opens without the camera zoom.
class SceneGamePanelMananger_NewGuide : public SceneGamePanelMananger {
public:
    static void Describe(engine::Fields<SceneGamePanelMananger_NewGuide>& f);

    void OpenGame(int gameID) override;
};
