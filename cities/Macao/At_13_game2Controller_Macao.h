#pragma once

#include <string>
#include <vector>

#include "cities/Macao/At_13_gameBase_Macao.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}
class At_08_ChatItem_Macao;

// Casino game 2, the points duel: the player lays one of three cards, the
// dealer answers with a card drawn without replacement; higher points win
// the card. Two wins take the game, two losses lose it; three cards with
// neither are judged by CheckResult (two wins), so a draw among them loses.
class At_13_game2Controller_Macao : public At_13_gameBase_Macao {
public:
    static void Describe(engine::Fields<At_13_game2Controller_Macao>& f);

    static constexpr int kFirstText = 2921;
    static constexpr int kCards = 3;
    static constexpr float kTurnSeconds = 0.3f;

    // The player's card `player` against the dealer's `dealer`: 1 a win,
    // 0 a draw, -1 a loss.
    static int Score(int dealer, int player) {
        return dealer < player ? 1 : dealer == player ? 0 : -1;
    }
    // After a card: 1 won, -1 lost, 0 play on.
    static int Decide(int wins, int losses, int cardsLeft);

    void Initiazlize(At_13_GameTC_Macao* panel) override;
    void ResetGame() override;
    bool CheckResult() override { return _winCount > 1; }
    void Show(std::function<void()> action) override;
    void Hide(std::function<void()> action) override;

    void OnClick(int clickID);
    void OnConfirm();

    std::vector<engine::SpritePtr> _sps_WinOrLost;
    std::vector<engine::SpritePtr> _sps_NpcShows;
    std::vector<int> _npcPokeNumbers;
    std::vector<int> _playerPokeNumbers;
    std::vector<engine::Handle<engine::Image>> _img_NpcShows;
    std::vector<engine::Handle<engine::Node>> _clickItems;
    std::vector<engine::Handle<engine::Node>> _selects;
    std::vector<engine::Handle<engine::Image>> _battleInfo;
    engine::Handle<At_08_ChatItem_Macao> _chatItem;
    std::vector<std::string> _chatStr = {"你的点数更大", "你的点数和我一样", "你的点数更小"};
    std::vector<int> _cacheNumbers;
    std::vector<bool> _played;
    int _winCount = 0, _loseCount = 0, _hasCount = kCards;
    bool _isCanClick = false;
    int _tempID = -1;

private:
    void Restart();
    void Duel(int card);
    void Scored(int dealerIndex, int card);
    bool busy_ = false;
};
