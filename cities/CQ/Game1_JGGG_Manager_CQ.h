#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Image;
}
class AT_IssueTask_JGGG_CQ;
class Game1_JGGG_Food_CQ;
class Game1_JGGG_Pot_CQ;
class Game1_JGGG_Tips_CQ;

// The hotpot memory game (gameID 1): ten of the sixteen foods are drawn as
// targets at the cook's first accepted tap; three rounds show 2, 3 and 5 of
// them (with decoys) cooking in their pots, then the tips bar asks for each
// target and the player taps its pot. The third miss of an attempt loses.
class Game1_JGGG_Manager_CQ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game1_JGGG_Manager_CQ>& f);

    static constexpr int kFoods = 16;
    static constexpr int kTargets = 10;
    static constexpr int kMisses = 3;
    static constexpr int kFailText = 2600;
    static constexpr int kAgainText = 2601;
    static constexpr const char* kWrongSound = "JGGG";

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    // The cook's accepted tap: the targets are drawn.
    void OnTaskArmed(AT_TaskBase& task) override;

    void InitFoodsOrdor();
    void InitRoundList();
    // Decoys for a round: 1, 2 or 3, drawn from the unused foods with
    // replacement.
    void AddRandom(int round);
    void RoundShow(int round);
    void ClickPotBtn(int index);
    void ClosePotBtns();
    void OpenPotBtns();
    void HideFood();
    void SkipGame() override;

    // The round list of `round` (0..2).
    std::vector<int>& RoundList(int round);

    engine::Handle<AT_IssueTask_JGGG_CQ> aT_IssueTask_JGGG_CQ;
    engine::Handle<Game1_JGGG_Tips_CQ> game1_JGGG_Tips_CQ;
    std::vector<engine::Handle<Game1_JGGG_Pot_CQ>> game1_JGGG_Pot_CQs;
    std::vector<engine::Handle<Game1_JGGG_Food_CQ>> game1_JGGG_Food_CQs;
    std::vector<engine::Handle<engine::Image>> foodsInPot;
    std::vector<engine::Handle<engine::Node>> potButtons;
    engine::Handle<engine::Node> skipButton;
    int wrongTimes = kMisses;
    int roundTimes = 0;
    int dotTimes = 0;
    std::vector<int> usableNum;
    std::vector<int> foodsOrdor;
    std::vector<int> result;
    std::array<bool, 2> isFistTime{true, true};
    std::vector<int> temp1, temp2, temp3;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }

private:
    Game1_JGGG_Food_CQ* Food(int index) const;
    Game1_JGGG_Pot_CQ* Pot(int index) const;
    void AfterTap();
    void NextRound(int round);
    void Win(float delay);
    void Retry();
    void GiveUp();
    bool Live() const;
};
