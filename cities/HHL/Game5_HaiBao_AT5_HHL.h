#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/minigames/BaseGamePanel.h"

class AT_5_HHL;
class Game5_HaiBao_Num_HHL;

// The poster (panel 5, slot 5): the six numbers of this visit.
class Game5_HaiBao_AT5_HHL : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game5_HaiBao_AT5_HHL>& f);

    Game5_HaiBao_AT5_HHL();

    void InitPanel() override;

    engine::Handle<AT_5_HHL> task;
    std::vector<engine::Handle<Game5_HaiBao_Num_HHL>> Nums;
    std::vector<engine::SpritePtr> sp_Nums;  // the digits 0 to 9

protected:
    AT_TaskBase* PanelTask() const override;
};
