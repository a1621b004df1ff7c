#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/render/Sprite.h"
#include "theater/TheaterLevelSceneManager.h"

// The falling-swords theater's level: the bar shows the targets' own icons.
class TheaterLevelSceneManager_XA : public TheaterLevelSceneManager {
public:
    static void Describe(engine::Fields<TheaterLevelSceneManager_XA>& f);

    void InitFindItems() override;
    void InitSwordSpis(const std::vector<engine::SpritePtr>& sprites);
};
