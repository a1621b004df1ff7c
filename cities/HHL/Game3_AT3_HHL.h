#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/minigames/BaseGamePanel.h"

class AT_3_HHL;
class Game3_Symbol_HHL;

// The still symbol (panel 3, slot 3): three rounds of 18, 24 and 30 symbols
// that bob up and down but one; tapping the still one passes the round,
// any other loses (retry from round 1). One tap a round.
class Game3_AT3_HHL : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game3_AT3_HHL>& f);

    static constexpr int kSlot = 3;
    static constexpr int kAgainText = 3112;
    static constexpr int kFailText = 3113;

    Game3_AT3_HHL();

    void InitPanel() override;
    void SkipGame() override;

    void ResetGame();
    void TurnStart();
    void OnClick(int i);
    void GameSuc();
    void GameFail();
    void Z_BtnClick_Skip() { OnClickSkipButton(); }

    // The slot at round position i (the shuffled list); null past the list.
    Game3_Symbol_HHL* At(int i) const;

    engine::Handle<AT_3_HHL> task;
    engine::Handle<engine::Node> skip;
    std::vector<engine::Handle<Game3_Symbol_HHL>> symbols;
    std::vector<engine::SpritePtr> sp_Symbols;
    std::array<int, 3> turnCount{18, 24, 30};
    int nowTurn = 0;
    int rightIndex = 0;
    bool isTurnOver = true;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip.Get(); }
};
