// Yunnan's memory floor (slot 0, panel 3) on the shipped scene.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cities/YN/AT_IssueTask_BZX_YN.h"
#include "cities/YN/TC_Game3_BZX_YN.h"
#include "engine/random/RandomGenerator.h"
#include "tests/cities/YN/YNSceneFixture.h"

namespace {

// Plays the floor task by taps and checks it against the tiles the panel itself drew. StartShow
// gives the task and steps until orderList holds seven tiles, one per row. The tests then time the
// light show from that moment and walk the list backwards, from order[6] to order[0], which is the
// right way across. task_ and panel_ point into the scene loaded last, so a test that calls Visit
// again has to fetch them again before using them.
constexpr int kSlot = 0;
constexpr const char* kPanel = "TC_Game3_BZX_YN";

// Row r's tiles (1 to 7).
const std::vector<std::vector<int>> kRows = {{},        {0, 1, 2}, {3, 4},   {5, 6},
                                             {7, 8, 9}, {10, 11},  {12, 13}, {14, 15}};

// The seed makes the 200 draws of each row repeatable. Comparing whole sets fails both on a tile
// that never comes and on a tile of another row.
TEST(YNFloorRows, EachRowDrawsEveryOneOfItsTilesAndNoOther) {
    engine::Random::SetSeed(7);
    for (int row = 1; row <= 7; ++row) {
        std::set<int> seen;
        for (int n = 0; n < 200; ++n) seen.insert(TC_Game3_BZX_YN::GetRandomNum(row));
        EXPECT_EQ(seen, std::set<int>(kRows[row].begin(), kRows[row].end())) << "row " << row;
    }
    // A row outside 1 to 7 gives 0, which is also a real tile of row 1, so the result alone does
    // not tell a caller that the row was bad.
    for (int other : {0, 8, -1}) EXPECT_EQ(TC_Game3_BZX_YN::GetRandomNum(other), 0) << other;
}

class YNFloor : public ynscene::YNSceneTest {
protected:
    // Slot 0 given by its giver (whose tap opens the floor) and the show
    // drawn: true once the count-down has ended.
    bool StartShow(uint64_t seed = 1) {
        // Start loads the scene afresh, so both pointers are set again here and those of an
        // earlier round must not be kept.
        task_ = Start<AT_IssueTask_BZX_YN>(kSlot, {}, seed);
        panel_ = Get<TC_Game3_BZX_YN>(Panel(kPanel));
        if (!task_ || !panel_) return false;
        // The panel has no tiles until the count-down ends, so a list of seven marks the start of
        // the show.
        return StepUntil([this] { return panel_->orderList.size() == 7; }, 10);
    }
    std::string Tile(int k) const { return "floor/tile_" + std::to_string(k); }
    // Reads the light's flag instead of tapping it, so asking does not change the game.
    bool TakesTaps(int k) const { return panel_->lights[k]->RaycastTarget(); }
    bool AnyTakesTaps() const {
        for (int k = 0; k < 16; ++k)
            if (TakesTaps(k)) return true;
        return false;
    }
    // Steps on `tile` and waits for the walker's second.
    void Step(int tile) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(TapPanel(kPanel, Tile(tile)));
        StepSeconds(1.05);
    }
    // Compares x and y only, within 0.001; a difference in depth is ignored.
    bool WalkerAt(const engine::Handle<engine::Node>& at) const {
        const engine::Vec3 a = panel_->player->Position();
        const engine::Vec3 b = at->Position();
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
    }

    AT_IssueTask_BZX_YN* task_ = nullptr;
    TC_Game3_BZX_YN* panel_ = nullptr;
};

TEST_F(YNFloor, SevenTilesLightOneARowAndTheReversedStepsCrossTheFloor) {
    ASSERT_TRUE(StartShow());
    EXPECT_TRUE(PanelOpen(kPanel)) << "the giver's tap opened the floor";
    EXPECT_TRUE(ShownAt(Panel(kPanel) + "/main/btn_Skip")) << "offered once the show started";
    // A copy, because the right steps use up the panel's own list, which is empty at the end of
    // the walk.
    const std::vector<int> order = panel_->orderList;
    // order[r] belongs to row r + 1, as kRows[0] is an empty filler.
    for (int r = 0; r < 7; ++r)
        EXPECT_NE(std::find(kRows[r + 1].begin(), kRows[r + 1].end(), order[r]), kRows[r + 1].end())
            << "row " << r + 1;
    // The count-down ended within the last 0.05 s.
    StepSeconds(1.45);
    // At 1.45 to 1.5 s the first light has had almost a second to rise, while the second has not
    // begun and still has its resting alpha of 0.1.
    EXPECT_GT(panel_->lights[order[0]]->Alpha(), 0.85) << "the first tile lit from 0.5 s";
    EXPECT_NEAR(panel_->lights[order[1]]->Alpha(), 0.1, 0.01) << "the second lights from 1.5 s";
    // 1.45 + 6.9 = 8.35 s, or 8.4 s with the 0.05 s of slack, just short of the opening at 8.5 s.
    StepSeconds(6.9);
    EXPECT_FALSE(AnyTakesTaps()) << "no taps during the show (8.4 s)";
    // The tile is the right first step, so if the tap were taken the list would get shorter.
    TapPanel(kPanel, Tile(order[6]));
    EXPECT_EQ(panel_->orderList.size(), 7u) << "a tap during the show is lost";
    StepSeconds(0.2);
    EXPECT_TRUE(AnyTakesTaps()) << "the taps open 8.5 s after the count-down";

    // The show runs from row 1 to row 7 and the walk from row 7 to row 1, so order[6] comes first
    // and order[0] last.
    for (int r = 6; r >= 0; --r) {
        ASSERT_TRUE(TapPanel(kPanel, Tile(order[r])));
        EXPECT_FALSE(AnyTakesTaps()) << "the floor waits for the walker";
        StepSeconds(1.05);
        // After the last step no tile is left to take a tap, so there is nothing to check at r =
        // 0.
        if (r > 0) {
            EXPECT_FALSE(TakesTaps(order[r])) << "the tile under the walker";
            EXPECT_TRUE(TakesTaps(order[r - 1]));
        }
    }
    EXPECT_TRUE(panel_->orderList.empty());
    // The walker needs one more second to go from the last tile to finalPos.
    StepSeconds(1.05);
    EXPECT_TRUE(WalkerAt(panel_->finalPos)) << "across the floor";
    EXPECT_TRUE(Success()->IsOpen());
    ASSERT_TRUE(StepUntil([this] { return task_->isTaskEnd; }, 4));
    EXPECT_FALSE(task_->isTriggerTask);
    EXPECT_FALSE(ShownAt(Panel(kPanel) + "/main/btn_Skip"));
    EXPECT_TRUE(PanelOpen(kPanel)) << "the crossed floor stays open";
}

TEST_F(YNFloor, AWrongStepDropsTheWalkerThenARetryDrawsAgainOrGivingUpFails) {
    struct Case {
        const char* name;
        bool secondStep;  // two right steps, then the first one's tile again
        bool retry;
    };
    // Two cases cover both kinds of wrong step and both answers to the retry question. Each loads
    // a fresh scene through StartShow.
    for (const Case& c : {Case{"first-lit tile first, retried", false, true},
                          Case{"a stepped tile again, given up", true, false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartShow());
        const std::vector<int> order = panel_->orderList;
        // Just past the 8.5 s at which the tiles begin to take taps.
        StepSeconds(8.6);
        // order[0] is right only as the seventh step, so it is wrong as the first. In the other
        // case order[6] and order[5] are stepped, order[4] is due, and order[6] is tapped again.
        int wrong = order[0];
        if (c.secondStep) {
            Step(order[6]);
            Step(order[5]);
            wrong = order[6];
        }
        Step(wrong);
        EXPECT_FALSE(ShownAt(Panel(kPanel) + "/main/floor/player"));
        EXPECT_TRUE(ShownAt(Panel(kPanel) + "/main/floor/fall_" + std::to_string(wrong)));
        EXPECT_EQ(panel_->wrongNum, wrong);
        EXPECT_FALSE(task_->isTriggerTask);
        // The wrapper is needed because a fatal failure inside the helper would not end this test
        // by itself.
        ASSERT_NO_FATAL_FAILURE(
            CloseFailureSaying(TC_Game3_BZX_YN::kFailText, TC_Game3_BZX_YN::kAgainText));
        AnswerAgain(c.retry);
        if (c.retry) {
            EXPECT_FALSE(ShownAt(Panel(kPanel) + "/main/floor/fall_" + std::to_string(wrong)));
            EXPECT_TRUE(ShownAt(Panel(kPanel) + "/main/floor/player"));
            EXPECT_TRUE(WalkerAt(panel_->startPos));
            EXPECT_TRUE(task_->isTriggerTask);
            // The old list has to be gone here, or the wait below would end at once on the old
            // tiles instead of a new draw.
            EXPECT_TRUE(panel_->orderList.empty()) << "a new count-down first";
            ASSERT_TRUE(StepUntil([this] { return panel_->orderList.size() == 7; }, 6));
            EXPECT_FALSE(task_->IsTaskOver());
        } else {
            EXPECT_TRUE(FailReported(kSlot));
            StepSeconds(0.5);
            EXPECT_FALSE(PanelOpen(kPanel));
            Tap("yn_floor");
            StepSeconds(0.5);
            EXPECT_FALSE(PanelOpen(kPanel)) << "a failed floor does not open again this visit";
        }
    }
}

TEST_F(YNFloor, ATimeOutStopsTheShowAndItsTapsAndClosesTheFloor) {
    ASSERT_TRUE(StartShow());
    const int first = panel_->orderList[0];
    // The first light starts at 0.5 s, so at 1 s it is part way up, and a show that went on
    // running would change its alpha.
    StepSeconds(1);
    task_->TaskTimeOut();
    const float alpha = panel_->lights[first]->Alpha();
    // 1 + 9 = 10 s is past the 8.5 s at which the show would have opened the taps.
    StepSeconds(9);
    EXPECT_FALSE(PanelOpen(kPanel));
    EXPECT_FALSE(AnyTakesTaps()) << "the show's end opens no taps";
    EXPECT_FLOAT_EQ(panel_->lights[first]->Alpha(), alpha) << "the light keeps its alpha";
    Tap("yn_floor");
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kPanel));
}

TEST_F(YNFloor, ASkipDuringTheShowCrossesAndTheNextVisitShowsTheCrossedFloor) {
    Visit();
    Tap("yn_floor");
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kPanel)) << "the floor opens once the task is given";
    ASSERT_TRUE(StartShow());
    StepSeconds(3);
    // Set before the press, since the press starts the ad that uses this result.
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(Panel(kPanel) + "/main/btn_Skip"));
    ASSERT_TRUE(StepUntil([this] { return task_->isTaskEnd; }, 5));
    EXPECT_TRUE(WalkerAt(panel_->finalPos));
    // 3 + 6 s is already past the show's 8.5 s, whatever the wait for the task's end took.
    StepSeconds(6);
    EXPECT_FALSE(AnyTakesTaps()) << "the stopped show opens no taps";

    Visit({kSlot});
    // The visit above loaded the scene again, so the old panel pointer is no longer valid.
    panel_ = Get<TC_Game3_BZX_YN>(Panel(kPanel));
    ASSERT_TRUE(panel_);
    EXPECT_TRUE(WalkerAt(panel_->finalPos));
    Tap("yn_floor");
    StepSeconds(0.5);
    EXPECT_TRUE(PanelOpen(kPanel)) << "the crossed floor can be seen";
    // A finished slot lets the floor be looked at without giving its task again.
    EXPECT_FALSE(Get<AT_IssueTask_BZX_YN>(TaskPath(kSlot))->isTaskTrigger);
}

}  // namespace
