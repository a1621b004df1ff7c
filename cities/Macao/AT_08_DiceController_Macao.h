#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}
class At_08_ChatItem_Macao;
class At_08_Game_Macao;

// The dice bluff: a tap on a die shakes the two dice under their cups (four
// swaps of 0.3 s), rolls them and the dealer makes claim _curRound (2: two
// 3s, 3: two 1s, 4: one 6); the player believes or doubts it, the cups rise
// and the claim is judged. Three right judgements in a row win; a wrong one
// loses. After a right one the cups fall and the next shake starts by
// itself. The dice are the nodes _dice, their cups the buttons _cups, their
// faces _faces; each answer button of _diceChooseItems answers its entry of
// _chooseValues (true: believe).
class AT_08_DiceController_Macao : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AT_08_DiceController_Macao>& f);

    static constexpr int kFirstClaim = 2;
    static constexpr int kWonRound = 5;
    static constexpr int kFirstText = 2907;
    static constexpr float kSwapSeconds = 0.3f;
    static constexpr float kRiseSeconds = 0.3f;
    static constexpr float kFallSeconds = 0.6f;
    static constexpr float kCupUp = 200;

    // The claim of round `round` about dice a and b holds.
    static bool CheckResult(int round, int a, int b);

    void Register(At_08_Game_Macao* window);
    void Reset();
    void ShowChatModel();
    void HideChatModel();

    void OnDiceClick();
    void OnChatClick(bool can);

    std::vector<engine::SpritePtr> _imgs_Dice;  // entry n - 1 shows n
    std::vector<engine::Handle<engine::Node>> _dice;
    std::vector<engine::Handle<engine::Node>> _cups;
    std::vector<engine::Handle<engine::Image>> _faces;
    std::vector<engine::Handle<engine::Node>> _diceChooseItems;
    std::vector<bool> _chooseValues;
    engine::Handle<At_08_ChatItem_Macao> _chatItem;
    std::vector<std::string> _chatContent = {
        "这次是我赢了哦~", "你猜对了！", "我这里有两个3，你信不信？", "我这里有两个1，你信不信？",
        "我这里有一个6，你信不信？"};

    bool _isCanClick = false;
    bool _isCanHide = false;
    bool _isAnswering = false;  // the claim waits for an answer
    int _curRound = kFirstClaim;
    std::array<int, 2> _numbers{1, 1};

private:
    void InitDice();
    void Shake();
    void Roll();
    void SetChooseShown(bool shown);
    void MoveCups(float y, float seconds, std::function<void()> then);
    void Check(bool can);
    void Say(int line, std::function<void()> then);

    engine::Handle<At_08_Game_Macao> gamewindow_;
    std::vector<engine::Vec3> homes_;
    bool registered_ = false;
};
