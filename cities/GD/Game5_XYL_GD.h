#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Task06_XYL_GD;
class Game5_Hua_XYL_GD;
class Game5_Num_XYL_GD;

// The flower code (gameID 5): ten numbers, each showing a row of six
// flowers of four kinds. Over the rows of 2, 3, 5 and 8 the kinds occur 8,
// 7, 5 and 4 times, and the kinds in that order are the order in which the
// scene's four yachts are tapped; the other rows are random. The code is
// drawn at the first opening of the visit.
class Game5_XYL_GD : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game5_XYL_GD>& f);

    static constexpr int kNumbers = 10;
    static constexpr int kPlaces = 6;
    static constexpr int kKinds = 4;

    void InitPanel() override;
    void ClickNum(int number);
    // Number r's row holds the code.
    static bool IsCodeRow(int r) { return r == 2 || r == 3 || r == 5 || r == 8; }

    std::vector<engine::Handle<Game5_Hua_XYL_GD>> huas;
    std::vector<engine::Handle<Game5_Num_XYL_GD>> nums;
    engine::Handle<AT_Task06_XYL_GD> task;
    std::vector<engine::SpritePtr> sprite_Hua;
    std::vector<int> taskResult{0, 1, 2, 3};
    std::vector<int> countArray{8, 7, 5, 4};
    std::vector<std::vector<int>> huaResult =
        std::vector<std::vector<int>>(kNumbers, std::vector<int>(kPlaces, -1));
    int lastClickNum = -1;

protected:
    AT_TaskBase* PanelTask() const override;
};
