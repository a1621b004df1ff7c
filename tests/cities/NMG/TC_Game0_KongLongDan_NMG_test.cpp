/*
 * Plays the egg panel, where five blue and five yellow pieces are swapped along the lines of a
 * star until each piece stands on the position of its own number. The swap rule is first explored
 * without a scene; the other tests load the scene and go through Visit, Trigger and Open in that
 * order, then use Lay to replace the random deal with a known one. The panel's index lists, where
 * entry p names the piece on position p, and the places of the nodes must agree throughout. A win
 * or a watched skip ad leads through the success pop-up to the completed task.
 */
#include "cities/NMG/TC_Game0_KongLongDan_NMG.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "cities/NMG/AT_IssueTask_KLD_NMG.h"
#include "tests/cities/NMG/NMGGamesAFixture.h"

namespace {

using engine::AdResult;
using Panel = TC_Game0_KongLongDan_NMG;

const std::string kPanel = "TC_Game0_KongLongDan_NMG";
const std::string kMain = kPanel + "/main/";

// The number names a piece, not a position, so the path stays with the piece after a swap.
std::string Egg(int type, int i) {
    return kMain + (type == Panel::kBlue ? "blue" : "yellow") + "/egg_" + std::to_string(i);
}

// A breadth-first search from the solved order applies each allowed swap. Since a swap is undone
// by repeating it, any order reached from the solved one can also be brought back to it.
TEST(KongLongDanLines, EveryDealCanBeSolvedAlongTheStar) {
    std::vector<int> start{0, 1, 2, 3, 4};
    std::set<std::vector<int>> seen{start};
    std::queue<std::vector<int>> todo;
    todo.push(start);
    while (!todo.empty()) {
        std::vector<int> a = todo.front();
        todo.pop();
        for (int p = 0; p < 5; ++p)
            for (int q = 0; q < 5; ++q) {
                if (!Panel::OnOneLine(p, q)) continue;
                EXPECT_TRUE(Panel::OnOneLine(q, p)) << "a line joins both ways";
                std::vector<int> b = a;
                std::swap(b[p], b[q]);
                // Only orders not seen before are queued, so the search ends once no swap leads to
                // a new one.
                if (seen.insert(b).second) todo.push(b);
            }
    }
    // Five pieces have 5 x 4 x 3 x 2 x 1 = 120 orders, so the search has reached them all.
    EXPECT_EQ(seen.size(), 120u);
    EXPECT_FALSE(Panel::OnOneLine(0, 0));
    EXPECT_FALSE(Panel::OnOneLine(0, 1));
    EXPECT_FALSE(Panel::OnOneLine(4, 0)) << "neighbours across the wrap";
    EXPECT_TRUE(Panel::OnOneLine(4, 1));
}

class EggsTest : public nmggames::NMGGamesTest {
protected:
    // Has to come first in a test, as it loads the scene and fetches the pointers the other
    // helpers use. A failed assertion in here ends only this helper, not the test that called it.
    void Visit(std::initializer_list<int> finished = {}, uint64_t seed = 1) {
        Load(finished, seed);
        panel_ = Get<Panel>(kPanel);
        task_ = Get<AT_IssueTask_KLD_NMG>("task_0");
        ASSERT_TRUE(panel_ && task_);
    }
    void Trigger() {
        Tap("task_0/giver_0");
        StepSeconds(0.5);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    // False means either that the tap did not land or that the panel stayed hidden, so a test that
    // expects no panel makes its tap directly.
    bool Open() {
        if (!TapOn("task_0/NMG_KongLongDan")) return false;
        StepSeconds(0.5);
        return ShownAt(kPanel + "/main");
    }
    engine::Node* Piece(int type, int i) {
        return (type == Panel::kBlue ? panel_->blueGroups : panel_->yellowGroups)->GetChild(i);
    }
    float Scale(int type, int i) { return Piece(type, i)->LocalScale().x; }
    // Piece at[p] onto position p of the group, as a deal would leave it.
    void Lay(int type, const std::vector<int>& at) {
        // A reference, so the panel's own list is overwritten. List and nodes are set together:
        // {1, 0, 2, 3, 4} puts piece 1 on position 0 and piece 0 on position 1.
        auto& idxs = type == Panel::kBlue ? panel_->blueIdxs : panel_->yellowIdxs;
        const auto& poss = type == Panel::kBlue ? panel_->bluePoss : panel_->yellowPoss;
        idxs = at;
        for (int p = 0; p < 5; ++p) Piece(type, at[p])->SetLocalPosition(poss[p]);
    }
    // The position each piece stands on, read from where it is.
    std::vector<int> Where(int type) {
        // The result is indexed by piece and is therefore the inverse of the panel's list: a list
        // of {2, 0, 1, 4, 3} reads back as {1, 2, 0, 4, 3}. A piece that stands on none of the
        // five positions gives -1.
        const auto& poss = type == Panel::kBlue ? panel_->bluePoss : panel_->yellowPoss;
        std::vector<int> out;
        for (int i = 0; i < 5; ++i) {
            int at = -1;
            for (int p = 0; p < 5; ++p)
                if ((Piece(type, i)->LocalPosition() - poss[p]).Length() < 1e-3f) at = p;
            out.push_back(at);
        }
        return out;
    }

    Panel* panel_ = nullptr;
    AT_IssueTask_KLD_NMG* task_ = nullptr;
};

TEST_F(EggsTest, TheEggsOpenOnlyFromTheTriggerAndAreDealtOnceAVisit) {
    Visit();
    ASSERT_TRUE(TapOn("task_0/NMG_KongLongDan"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel + "/main")) << "no panel before the giver's request";
    Trigger();
    ASSERT_TRUE(Open());
    EXPECT_TRUE(ShownAt(kMain + "btn_Skip"));
    for (int type : {Panel::kBlue, Panel::kYellow}) {
        // Sorted as a copy, since sorting the panel's own list would break its match with the
        // nodes.
        std::vector<int> idxs = type == Panel::kBlue ? panel_->blueIdxs : panel_->yellowIdxs;
        std::sort(idxs.begin(), idxs.end());
        EXPECT_EQ(idxs, (std::vector<int>{0, 1, 2, 3, 4})) << "each position holds one piece";
        // Each piece stands where the index list says.
        const std::vector<int> where = Where(type);
        const auto& list = type == Panel::kBlue ? panel_->blueIdxs : panel_->yellowIdxs;
        for (int p = 0; p < 5; ++p) EXPECT_EQ(where[list[p]], p);
    }
    const std::vector<int> dealt = panel_->blueIdxs;
    panel_->CloseWindow();
    StepSeconds(0.5);
    ASSERT_TRUE(Open());
    EXPECT_EQ(panel_->blueIdxs, dealt) << "a reopening keeps the deal";
    EXPECT_TRUE(ShownAt(kMain + "btn_Skip")) << "the skip is offered again";
}

TEST_F(EggsTest, SelectionFollowsTheTapsAndOnlyStarLinesSwap) {
    Visit();
    Trigger();
    ASSERT_TRUE(Open());
    // Both groups are laid unsolved and stay so through the swap below, because a win would put an
    // end to the taps.
    Lay(Panel::kBlue, {1, 0, 2, 3, 4});
    Lay(Panel::kYellow, {0, 1, 2, 4, 3});
    ASSERT_TRUE(PressAt(Egg(Panel::kBlue, 2)));
    EXPECT_FLOAT_EQ(Scale(Panel::kBlue, 2), 1.2f);
    ASSERT_TRUE(PressAt(Egg(Panel::kBlue, 2)));
    EXPECT_FLOAT_EQ(Scale(Panel::kBlue, 2), 1.2f) << "the selected piece again stays selected";
    ASSERT_TRUE(PressAt(Egg(Panel::kBlue, 3)));  // a neighbour on the circle
    EXPECT_FLOAT_EQ(Scale(Panel::kBlue, 2), 1.0f);
    EXPECT_FLOAT_EQ(Scale(Panel::kBlue, 3), 1.2f);
    EXPECT_EQ(panel_->blueIdxs, (std::vector<int>{1, 0, 2, 3, 4})) << "neighbours do not swap";
    ASSERT_TRUE(PressAt(Egg(Panel::kYellow, 0)));  // the other group takes the selection
    EXPECT_FLOAT_EQ(Scale(Panel::kBlue, 3), 1.0f);
    EXPECT_FLOAT_EQ(Scale(Panel::kYellow, 0), 1.2f);
    // The two groups share one selection, so choosing a yellow piece drops the blue one.
    EXPECT_EQ(panel_->selectIdxOfType.size(), 1u);
    // Yellow 0 (position 0) and yellow 2 (position 2) lie on one line.
    ASSERT_TRUE(PressAt(Egg(Panel::kYellow, 2)));
    // Pieces 0 and 2 change places, turning {0, 1, 2, 4, 3} into {2, 1, 0, 4, 3}. This order is
    // its own inverse, which is why Where gives the same numbers.
    EXPECT_EQ(panel_->yellowIdxs, (std::vector<int>{2, 1, 0, 4, 3}));
    EXPECT_EQ(Where(Panel::kYellow), (std::vector<int>{2, 1, 0, 4, 3}));
    EXPECT_FLOAT_EQ(Scale(Panel::kYellow, 0), 1.0f);
    EXPECT_FLOAT_EQ(Scale(Panel::kYellow, 2), 1.0f);
    EXPECT_TRUE(panel_->selectIdxOfType.empty());
}

TEST_F(EggsTest, TheLastStarSwapWinsAndTheGiverHandsOutTheSouvenir) {
    Visit();
    Trigger();
    ASSERT_TRUE(Open());
    // A deal that is already solved is only seen as won after a swap.
    Lay(Panel::kBlue, {0, 1, 2, 3, 4});
    Lay(Panel::kYellow, {0, 1, 2, 3, 4});
    // The first swap takes blue to {0, 4, 2, 3, 1}, which is unsolved, and the second brings it
    // back. Positions 1 and 4 lie on one line, so both swaps are allowed.
    ASSERT_TRUE(PressAt(Egg(Panel::kBlue, 1)));
    ASSERT_TRUE(PressAt(Egg(Panel::kBlue, 4)));
    EXPECT_FALSE(panel_->isComplete);
    ASSERT_TRUE(PressAt(Egg(Panel::kBlue, 4)));
    ASSERT_TRUE(PressAt(Egg(Panel::kBlue, 1)));
    EXPECT_TRUE(panel_->isComplete);
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    ASSERT_TRUE(PressAt(Egg(Panel::kYellow, 0)));
    EXPECT_FLOAT_EQ(Scale(Panel::kYellow, 0), 1.0f) << "taps rest once won";
    EXPECT_FALSE(task_->isTaskEnd) << "the task completes when the pop-up closes";
    WaitOutSuccess();
    EXPECT_FALSE(ShownAt(kPanel + "/main"));
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(task_->isOver);
    ASSERT_TRUE(TapOn("task_0/NMG_KongLongDan"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel + "/main")) << "a completed task opens no panel";
    EXPECT_TRUE(TakeReward("task_0/giver_0", *task_));
    EXPECT_TRUE(Taken(0));
}

TEST_F(EggsTest, ASkipPutsThePiecesHomeAndCompletesHalfASecondAfterThePopup) {
    Visit();
    Trigger();
    ASSERT_TRUE(Open());
    Lay(Panel::kBlue, {2, 0, 1, 4, 3});
    Lay(Panel::kYellow, {4, 3, 2, 1, 0});
    StepSeconds(0.5);
    // The ad's result has to be set before the press that asks for the ad.
    NextAd(AdResult::Failed);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    StepSeconds(0.5);
    EXPECT_EQ(Where(Panel::kBlue), (std::vector<int>{1, 2, 0, 4, 3}))
        << "a failed ad changes nothing";
    EXPECT_FALSE(panel_->isComplete);
    // Leaves a piece selected, so that the check of its scale after the skip has something to
    // prove.
    ASSERT_TRUE(PressAt(Egg(Panel::kBlue, 0)));
    NextAd(AdResult::Completed);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    for (int type : {Panel::kBlue, Panel::kYellow})
        EXPECT_EQ(Where(type), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(Scale(Panel::kBlue, 0), 1.0f) << "the selection goes with the skip";
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    ASSERT_TRUE(PressAt(Egg(Panel::kBlue, 0)));
    ASSERT_TRUE(PressAt(Egg(Panel::kBlue, 2)));
    EXPECT_EQ(Where(Panel::kBlue), (std::vector<int>{0, 1, 2, 3, 4})) << "no swap after a skip";
    ASSERT_TRUE(StepUntil([&] { return !ShownAt(kPanel + "/main"); }, 5));
    // The panel is already gone here while the task is still open; its end follows in the next 0.6
    // seconds.
    EXPECT_FALSE(task_->isTaskEnd);
    StepSeconds(0.6);
    EXPECT_TRUE(task_->isTaskEnd);
}

TEST_F(EggsTest, ATimeOutLeavesTheEggsDead) {
    Visit();
    Trigger();
    ASSERT_TRUE(Open());
    Lay(Panel::kBlue, {0, 1, 2, 3, 4});
    // Blue is solved and yellow is one allowed swap away, so the two taps below would win if the
    // eggs still responded.
    Lay(Panel::kYellow, {2, 1, 0, 3, 4});
    task_->TaskTimeOut();
    ASSERT_TRUE(PressAt(Egg(Panel::kYellow, 0)));
    ASSERT_TRUE(PressAt(Egg(Panel::kYellow, 2)));
    EXPECT_FALSE(panel_->isComplete) << "an ended task's eggs win nothing";
    StepSeconds(1);
    EXPECT_FALSE(Success()->IsOpen());
}

}  // namespace
