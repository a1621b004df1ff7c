#pragma once

#include <string>
#include <vector>

#include "cities/Macao/At_13_gameBase_Macao.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

// Casino game 0, the card guess: one card lies face down; the player picks
// its colour (buttons 0-1), suit (2-5) and rank (6 on) and confirms; the
// card turns over and the answer, the three button ids written one after
// another ("-1" for none), must equal the card's accepted answer.
class At_13_Game0Controller_Macao : public At_13_gameBase_Macao {
public:
    static void Describe(engine::Fields<At_13_Game0Controller_Macao>& f);

    static constexpr float kTurnSeconds = 0.3f;

    void Initiazlize(At_13_GameTC_Macao* panel) override;
    bool CheckResult() override;
    void ResetGame() override;

    void OnClick(int itemID);
    void OnConfirm();
    std::string Answer() const;

    engine::Handle<engine::Image> _img_Target;
    std::vector<engine::Handle<engine::Node>> _clickItems;
    std::vector<engine::Handle<engine::Node>> _selects;
    std::vector<std::string> _resultPoke;
    std::vector<engine::SpritePtr> _imgs_Result;
    int _curRandomIndex = -1;
    int _pokeColor = -1, _pokeType = -1, _pokeNumber = -1;
    bool _isCanConfirm = true;
    bool _isCanClick = true;

private:
    void Deal();
    void ClearMarks(int from, int to);
};
