/*
 * Declares a combination lock whose state is two digit arrays, the one on show and the one that
 * opens it, and a flag that ends play. Wheels report only their index; the digits are kept and
 * compared here.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/minigames/BaseGamePanel.h"

class AT_5_HHL;
class Game6_BaoXiang_Mima_HHL;

// The chest's lock (panel 6, slot 5): four digit wheels, checked after
// every tap; the poster's two primes open it, in either order. No loss.
class Game6_BaoXiang_AT5_HHL : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game6_BaoXiang_AT5_HHL>& f);

    Game6_BaoXiang_AT5_HHL();

    void InitPanel() override;
    void SkipGame() override;

    void OnCLickNum(int i);
    void JudgeIsSuc();
    bool IsSuc() const;
    bool IsSuc2() const;
    void GameSuc();
    void Z_BtnClick_Skip() { OnClickSkipButton(); }

    engine::Handle<AT_5_HHL> task;
    // Indexed by digit: entry 3 is the picture of a 3.
    std::vector<engine::SpritePtr> sp_Nums;
    std::vector<engine::Handle<Game6_BaoXiang_Mima_HHL>> Nums;
    engine::Handle<engine::Node> skip;
    std::array<int, 4> nowNums{};
    // Tens and units of rightNumL, then of rightNumR, in wheel order.
    std::array<int, 4> rightNums{};

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip.Get(); }
    bool CanSkip() const override { return !won_ && BaseGamePanel::CanSkip(); }

private:
    void ShowWheel(int i);

    // Once true, taps are ignored and CanSkip refuses.
    bool won_ = false;
};
