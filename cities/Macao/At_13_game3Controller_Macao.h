#pragma once

#include <string>
#include <vector>

#include "cities/Macao/At_13_gameBase_Macao.h"

namespace engine {
class Text;
}

// Casino game 3, the dice cups: cups 0 and 1 swap four times, then the dice
// lies under a cup drawn at random; the player lifts one. Two right guesses
// in a row win, a wrong one loses. Each showing of the game restarts the
// shuffle.
class At_13_game3Controller_Macao : public At_13_gameBase_Macao {
public:
    static void Describe(engine::Fields<At_13_game3Controller_Macao>& f);

    static constexpr int kTipText = 2924;
    static constexpr float kPause = 0.4f;
    static constexpr float kSwapSeconds = 0.3f;
    static constexpr float kLidUp = 150;

    void Initiazlize(At_13_GameTC_Macao* panel) override;
    void ResetGame() override;

    void OnClick(int itemID);
    void RePlayAni();

    std::vector<engine::Handle<engine::Node>> _cliclItems;  // the cups' lids (buttons)
    std::vector<engine::Handle<engine::Node>> _cupNodes;    // the cups that move
    std::vector<engine::Handle<engine::Node>> _obj_Dice;    // the dice under each cup
    engine::Handle<engine::Text> _tex_Tips;
    std::string _gussWhere = "猜骰子在哪个筛盅里";
    int _curRandomIndex = -1;
    bool _isCanClick = false;
    int _gameProcess = 0;

private:
    void LowerLids(float delay, std::function<void()> then);
    void PlaceDice();
    std::vector<engine::Vec3> homes_;
};
