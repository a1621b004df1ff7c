// The hotpot memory game in the shipped scene: the cook behind the window,
// the draw at his first accepted tap, the round shows with their decoys,
// the pots answered by taps, the third miss, the retry, the skip and a whole
// game won.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "cities/CQ/AT_IssueTask_JGGG_CQ.h"
#include "cities/CQ/Game1_JGGG_Food_CQ.h"
#include "cities/CQ/Game1_JGGG_Manager_CQ.h"
#include "cities/CQ/Game1_JGGG_Tips_CQ.h"
#include "engine/ui/Text.h"
#include "tests/cities/CQ/CQSceneFixture.h"

namespace {

using cqscene::CQSceneTest;

constexpr int kSlot = 0;
const std::string kType = "Game1_JGGG_Manager_CQ";

class CQHotpot : public CQSceneTest {
protected:
    void SetUp() override {
        CQSceneTest::SetUp();
        Visit();
        task_ = TaskAt<AT_IssueTask_JGGG_CQ>(kSlot);
        panel_ = PanelOf<Game1_JGGG_Manager_CQ>(kType);
        ASSERT_TRUE(task_ && panel_);
    }
    // The window opened and the cook's task taken; the panel not yet open.
    void Take() {
        // The cook can be reached only after the window is tapped, so this order is part of the
        // game. The request itself just takes the task; a second tap on the cook opens the panel.
        ASSERT_FALSE(ShownAt(Giver(kSlot))) << "behind the window";
        Tap("CQ_Window");
        ASSERT_TRUE(ShownAt(Giver(kSlot)));
        Ask(kSlot, 3);
        ASSERT_TRUE(task_->isTriggerTask);
    }
    // The panel opened by the cook and the round show run to its end.
    void OpenAndWatch() {
        Ask(kSlot, 0.5);
        ASSERT_TRUE(PanelShown(kType));
        ASSERT_TRUE(StepUntil([&] { return PotsShown(); }, 8)) << "the round show ends";
    }
    // Pot 0 stands for the whole set. Its button is hidden while a round is being shown and after
    // a lost attempt, so this tells whether an answer can be given.
    bool PotsShown() { return ShownAt(PanelPath(kType) + "/main/pots/pot_0/btn"); }
    bool Pot(int k) { return PressIn(kType, "pots/pot_" + std::to_string(k) + "/btn"); }
    // dotTimes counts the targets found so far and so indexes the current one. After the tenth
    // there is no further target and at() throws.
    int Right() { return panel_->result.at(static_cast<size_t>(panel_->dotTimes)); }
    std::string FailLabel() {
        return Get<engine::Text>(PanelPath(kType) + "/main/tips/txt_Fail")->GetText();
    }
    // Right taps until `target` targets are found, each round shown out.
    void AnswerUntil(int target) {
        // dotTimes rises by one with a right pot, which ends the loop. The pots are awaited on
        // each pass, because a finished round is followed by the next round's show, with the pots
        // shut again.
        while (panel_->dotTimes < target) {
            ASSERT_TRUE(StepUntil([&] { return PotsShown(); }, 8));
            ASSERT_TRUE(Pot(Right()));
            StepSeconds(0.9);
        }
    }

    AT_IssueTask_JGGG_CQ* task_ = nullptr;
    Game1_JGGG_Manager_CQ* panel_ = nullptr;
};

TEST_F(CQHotpot, TheFirstTapDrawsTenTargetsWhosePotsAreTheAnswersInRoundsOfTwoThreeFive) {
    Take();
    const std::vector<int>& order = panel_->foodsOrdor;
    ASSERT_EQ(order.size(), 10u);
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 10u) << "ten different foods";
    EXPECT_EQ(panel_->usableNum.size(), 6u);
    // The answer to target k is the pot of the food drawn at k, so result runs in step with
    // foodsOrdor.
    for (size_t k = 0; k < order.size(); ++k)
        EXPECT_EQ(panel_->result[k], panel_->game1_JGGG_Food_CQs[order[k]]->potID);
    // Until the panel opens the rounds hold targets only: places 0 to 1, 2 to 4 and 5 to 9 of the
    // draw. Decoys are added at an opening.
    EXPECT_EQ(panel_->temp1, std::vector<int>(order.begin(), order.begin() + 2));
    EXPECT_EQ(panel_->temp2, std::vector<int>(order.begin() + 2, order.begin() + 5));
    EXPECT_EQ(panel_->temp3, std::vector<int>(order.begin() + 5, order.end()));
    EXPECT_FALSE(PanelShown(kType)) << "the request does not open the panel";
    EXPECT_EQ(Get<Game1_JGGG_Tips_CQ>(PanelPath(kType) + "/main/tips")->info.at(0), Text(2633));
}

TEST_F(CQHotpot, EachOpeningBeforeTheFirstAnswerReplaysRoundOneWithOneMoreDecoy) {
    Take();
    Ask(kSlot, 0.5);
    ASSERT_TRUE(PanelShown(kType));
    // Two targets and one decoy. The decoy stands last and is taken from the spare foods in
    // usableNum, where it also remains.
    EXPECT_EQ(panel_->temp1.size(), 3u);
    const int decoy = panel_->temp1.back();
    EXPECT_NE(std::find(panel_->usableNum.begin(), panel_->usableNum.end(), decoy),
              panel_->usableNum.end());
    EXPECT_FALSE(ShownAt(PanelPath(kType) + "/main/btn_Skip"));
    ASSERT_TRUE(PressIn(kType, "btn_Close"));
    StepSeconds(2.5);  // the replayed request holds the cook's taps meanwhile
    Ask(kSlot, 0.5);
    // The second opening adds to the same list, so it grows from 3 to 4.
    EXPECT_EQ(panel_->temp1.size(), 4u);
    ASSERT_TRUE(StepUntil([&] { return PotsShown(); }, 8));
    EXPECT_TRUE(Pot(Right()));
    StepSeconds(0.9);
    ASSERT_TRUE(PressIn(kType, "btn_Close"));
    StepSeconds(2.5);
    Ask(kSlot, 0.5);
    EXPECT_EQ(panel_->temp1.size(), 4u) << "after the first answer no replay";
    // The skip is offered only from an opening that follows a first answer; the first opening
    // above had none.
    EXPECT_TRUE(StepUntil([&] { return ShownAt(PanelPath(kType) + "/main/btn_Skip"); }, 1));
}

TEST_F(CQHotpot, AMissKeepsTheTargetAndTheThirdLosesThenARetryKeepsTheTargets) {
    Take();
    OpenAndWatch();
    // A copy and not a reference, since the check after the retry would otherwise compare the list
    // with itself.
    const std::vector<int> order = panel_->foodsOrdor;
    for (int miss = 1; miss <= 3; ++miss) {
        ASSERT_TRUE(StepUntil([&] { return PotsShown(); }, 2)) << miss;
        // There are nine pots, 0 to 8. Taking the next one modulo 9 gives a wrong pot in range
        // whatever the answer is: 8 leads to 0.
        ASSERT_TRUE(Pot((Right() + 1) % 9));
        EXPECT_EQ(panel_->dotTimes, 0);
        // wrongTimes counts the misses still left, so it runs 2, 1, 0 while the target stays at 0.
        EXPECT_EQ(panel_->wrongTimes, 3 - miss);
        if (miss < 3) EXPECT_EQ(FailLabel(), "剩余失败次数：" + std::to_string(3 - miss) + "次");
        StepSeconds(0.9);
    }
    EXPECT_FALSE(PotsShown()) << "a lost attempt's pots stay shut";
    CloseFailureSaying(Game1_JGGG_Manager_CQ::kFailText, Game1_JGGG_Manager_CQ::kAgainText);
    AnswerAgain(true);
    EXPECT_EQ(panel_->foodsOrdor, order);
    EXPECT_EQ(panel_->wrongTimes, 3);
    // Two targets plus one decoy again: the retry rebuilds the round and does not add to the old
    // list, which would give 4.
    EXPECT_EQ(panel_->temp1.size(), 3u) << "a fresh decoy";
    EXPECT_TRUE(task_->isTriggerTask);
    AnswerUntil(2);
    // roundTimes has moved on by one because the two targets found are the whole of round one.
    EXPECT_EQ(panel_->roundTimes, 1);
}

TEST_F(CQHotpot, TenRightPotsWinCloseThePanelAndLeaveTheSouvenirWithTheCook) {
    Take();
    OpenAndWatch();
    // Passes through all three rounds, with a new show awaited after the second and the fifth
    // target.
    AnswerUntil(10);
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    ASSERT_TRUE(StepUntil([&] { return !PanelShown(kType); }, 5));
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(task_->isTriggerTask);
    TakeReward(kSlot);
    EXPECT_TRUE(Taken(kSlot));
}

TEST_F(CQHotpot, TheSkipShowsThreeMissesAndTheThirdRoundThenWins) {
    Take();
    OpenAndWatch();
    // One right answer is needed first, because the skip button does not show at an opening before
    // it. The panel is then closed and opened again to bring the button up.
    ASSERT_TRUE(Pot(Right()));
    StepSeconds(0.9);
    ASSERT_TRUE(PressIn(kType, "btn_Close"));
    StepSeconds(2.5);
    Ask(kSlot, 0.5);
    ASSERT_TRUE(StepUntil([&] { return ShownAt(PanelPath(kType) + "/main/btn_Skip"); }, 1));
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressIn(kType, "btn_Skip"));
    StepSeconds(0.5);
    // The labels show the state of the final round although a single target has been found, so the
    // skip sets them itself.
    EXPECT_EQ(FailLabel(), "剩余失败次数：3次");
    EXPECT_EQ(Get<engine::Text>(PanelPath(kType) + "/main/tips/txt_Round")->GetText(), "第  3  轮");
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 3));
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
}

}  // namespace
