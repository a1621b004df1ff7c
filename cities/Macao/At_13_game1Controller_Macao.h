#pragma once

#include <vector>

#include "cities/Macao/At_13_gameBase_Macao.h"

namespace engine {
class UiGroup;
}

// Casino game 1, two rounds of one right answer each: a round shows its
// answer buttons (_roundItems[r]), the player picks one and confirms; two
// right confirms win, a wrong one (or none picked) loses.
class At_13_game1Controller_Macao : public At_13_gameBase_Macao {
public:
    static void Describe(engine::Fields<At_13_game1Controller_Macao>& f);

    static constexpr int kRoundsToWin = 2;

    void Initiazlize(At_13_GameTC_Macao* panel) override;
    void ResetGame() override;

    void OnClcik(int round, int itemID);
    void OnConfrim();

    std::vector<engine::Handle<engine::UiGroup>> _roundControllers;
    std::vector<std::vector<engine::Handle<engine::Node>>> _roundItems;
    std::vector<std::vector<engine::Handle<engine::Node>>> _roundSelects;
    std::vector<int> _currectResults;
    std::vector<int> _curIndex;  // the answer picked per round, -1: none
    int _curRoundIndex = 0;

private:
    void ShowRound(int round, bool shown);
    void Restart();
    bool decided_ = false;
};
