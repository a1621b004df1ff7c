// The undercover of Macao's shipped scene by taps: the giver's bubble opens
// the panel, the players speak, voting out both undercovers wins; the panel
// stays open until the souvenir is taken, then closes.
#include <gtest/gtest.h>

#include <string>

#include "cities/Macao/At_14_Macao.h"
#include "cities/Macao/At_14_gameTC_Macao.h"
#include "tests/cities/Macao/MacaoSceneFixture.h"

namespace {

const std::string kGame = "At_14_gameTC_Macao";

class MacaoUndercoverGame : public macaoscene::MacaoSceneTest {};

TEST_F(MacaoUndercoverGame, BothUndercoversVotedOutWinAndThePanelWaitsForTheSouvenir) {
    Visit();
    auto* task = TaskAt<At_14_Macao>(14);
    auto* panel = PanelOf<At_14_gameTC_Macao>(kGame);
    ASSERT_TRUE(task && panel);
    Ask(14, 3.5);
    ASSERT_TRUE(PanelShown(kGame));
    ASSERT_EQ(panel->_underCoverIDs.size(), 2u);
    const int first = panel->_underCoverIDs[0], second = panel->_underCoverIDs[1];
    EXPECT_NE(first, second);
    ASSERT_TRUE(PressIn(kGame, "votes/vote_" + std::to_string(first)));
    EXPECT_EQ(panel->_gameProcess, 0) << "no vote while the players speak";
    ASSERT_TRUE(StepUntil([&] { return panel->_isCanCollect; }, 25));
    ASSERT_TRUE(PressIn(kGame, "votes/vote_" + std::to_string(first)));
    EXPECT_EQ(panel->_gameProcess, 1);
    ASSERT_TRUE(StepUntil([&] { return panel->_isCanCollect; }, 25)) << "the second round";
    ASSERT_TRUE(PressIn(kGame, "votes/vote_" + std::to_string(second)));
    ASSERT_TRUE(StepUntil([&] { return task->isTaskEnd; }, 8));
    StepSeconds(1);
    panel->CloseWindow();
    StepSeconds(0.5);
    EXPECT_TRUE(PanelShown(kGame)) << "the souvenir still waits";
    ASSERT_TRUE(TakeSouvenir(*task));
    StepSeconds(2);
    EXPECT_TRUE(Taken(14));
    EXPECT_FALSE(task->_isExitWindow);
    panel->CloseWindow();
    StepSeconds(0.5);
    EXPECT_FALSE(PanelShown(kGame));
}

}  // namespace
