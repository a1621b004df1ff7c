// Hebei's swap grid (slot 2, panel 2, no giver) and rooms (slot 4, panel
// 4), played by taps on the shipped scene.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "cities/HB/AT_IssueTask_GTHT_HB.h"
#include "cities/HB/AT_TaskBase_XXBH_HB.h"
#include "cities/HB/Game2_XXBX_HB.h"
#include "cities/HB/Game2_XXBX_HB_Grid.h"
#include "cities/HB/Game4_GTHT_HB.h"
#include "engine/ui/UiRect.h"
#include "tests/cities/HB/HBSceneFixture.h"

namespace {

using hbscene::kGrid;
using hbscene::kRooms;

// Shuffled starts with each tile at its own place and, for each draw, swaps the place of tile 0
// with that of the drawn tile. For n = 4 and draws 2, 1, 0, 2 the places go 2,1,0,3, then 1,2,0,3,
// then unchanged, then 0,2,1,3.
TEST(HBGridShuffle, TileZeroSwapsWithADrawnTileAndTheLastNeverMoves) {
    struct Case {
        int n;
        std::deque<int> draws;
        std::vector<int> at;
    };
    for (const Case& c : {Case{3, {1, 0, 1}, {0, 1, 2}}, Case{3, {1, 1, 0}, {0, 1, 2}},
                          Case{4, {2, 1, 0, 2}, {0, 2, 1, 3}}, Case{1, {}, {0}}}) {
        std::deque<int> draws = c.draws;
        auto at = Game2_XXBX_HB::Shuffled(c.n, [&](int bound) {
            // The bound is n - 1, so for n = 4 the draws are 0 to 2 and tile 3 cannot be drawn.
            EXPECT_EQ(bound, c.n - 1);
            const int v = draws.front();
            draws.pop_front();
            return v;
        });
        EXPECT_EQ(at, c.at) << c.n;
        // The queue has to be used up exactly: n draws for the larger cases, and none at all for a
        // single tile, whose bound would be 0.
        EXPECT_TRUE(draws.empty());
    }
}

class HBGridTest : public hbscene::HBSceneTest {
protected:
    Game2_XXBX_HB* Panel() { return Get<Game2_XXBX_HB>(hbscene::kPanels + "Game2_XXBX_HB"); }
    AT_TaskBase_XXBH_HB* Task() { return TaskAt<AT_TaskBase_XXBH_HB>(2); }
    // The index is the tile's identity, which never changes; the place where it stands is nowpos.
    // The puzzle is solved when the two agree for all nine.
    Game2_XXBX_HB_Grid* Tile(int i) { return Panel()->allGrids.at(i).Get(); }
    static std::string TilePath(int i) { return kGrid + "tiles/tile_" + std::to_string(i); }
    // The tile standing at place p.
    int At(int p) {
        for (int i = 0; i < 9; ++i)
            if (Tile(i)->nowpos == p) return i;
        return -1;
    }
    // The rule for a legal swap as the tests expect it: one common property is enough. A tile
    // shares with itself, so a search for a partner has to leave it out where that matters.
    bool Shares(int a, int b) {
        return Tile(a)->color == Tile(b)->color || Tile(a)->shape == Tile(b)->shape;
    }
    // A swap of tiles a and b by two presses.
    void Swap(int a, int b) {
        // The first press selects a, the second tries the swap. A refused swap still takes both
        // presses, so this helper passes and a stays selected; callers check nowpos to see what
        // happened.
        ASSERT_TRUE(Press(TilePath(a)));
        ASSERT_TRUE(Press(TilePath(b)));
    }
    // Every tile sent home by swaps along shared colours or shapes, the
    // tile that goes home selected first.
    void Solve() {
        // Places are filled in rising order, and a filled place is not touched again. No tile may
        // be selected at the start, or the first press would count as the second half of a swap.
        for (int p = 0; p < 9; ++p) {
            while (Tile(p)->nowpos != p) {
                const int there = At(p);
                if (Shares(p, there)) {
                    Swap(p, there);
                    continue;
                }
                // Through a tile that shares with both.
                for (int k = 0; k < 9; ++k)
                    if (k != p && k != there && Shares(k, there) && Shares(k, p) &&
                        Tile(k)->nowpos > p) {
                        // Tile k now stands at p and shares with tile p, so the next pass of the
                        // while loop swaps those two directly. Taking k only from places beyond p
                        // keeps the tiles already home where they are.
                        Swap(k, there);
                        break;
                    }
            }
        }
    }
};

TEST_F(HBGridTest, TilesOfAColourOrAShapeSwapAndAllHomeShowTheSouvenir) {
    Visit();
    Open("grid_2");
    EXPECT_FALSE(ShownAt("souvenir_2/main"));
    EXPECT_EQ(Tile(8)->nowpos, 8) << "the last tile keeps its place";
    StepSeconds(0.4);
    EXPECT_TRUE(ShownAt(kGrid + "tips"));
    EXPECT_TRUE(ShownAt(kGrid + "btn_Skip"));
    // Neither colour nor shape: nothing moves and the selection stays.
    int a = -1, b = -1;
    // The break leaves only the inner loop; the outer one stops because a is no longer negative.
    // The pair depends on the tiles' looks, not on how they were shuffled.
    for (int i = 0; i < 9 && a < 0; ++i)
        for (int j = 0; j < 9; ++j)
            if (!Shares(i, j)) {
                a = i;
                b = j;
                break;
            }
    ASSERT_GE(a, 0);
    const int pa = Tile(a)->nowpos, pb = Tile(b)->nowpos;
    Swap(a, b);
    EXPECT_EQ(Tile(a)->nowpos, pa);
    EXPECT_EQ(Tile(b)->nowpos, pb);
    EXPECT_EQ(Panel()->selectedId, a);
    EXPECT_TRUE(ShownAt(kGrid + "frame"));
    // The same tile again ends the selection.
    ASSERT_TRUE(Press(TilePath(a)));
    EXPECT_EQ(Panel()->selectedId, -1);
    EXPECT_FALSE(ShownAt(kGrid + "frame"));
    // Same shape, other colour: they swap, on screen too.
    for (int j = 0; j < 9; ++j)
        if (j != 0 && Tile(j)->shape == Tile(0)->shape && Tile(j)->color != Tile(0)->color) {
            // Both places are read before the swap, because the checks below compare each tile
            // with the other's former place.
            const int p0 = Tile(0)->nowpos, pj = Tile(j)->nowpos;
            Swap(0, j);
            EXPECT_EQ(Tile(0)->nowpos, pj);
            EXPECT_EQ(Tile(j)->nowpos, p0);
            // nowpos alone would not show that the picture moved, so the tile's position is
            // compared with that of the place marker as well.
            auto* place = Get<engine::UiRect>(kGrid + "places/pos_" + std::to_string(pj));
            EXPECT_EQ(Get<engine::UiRect>(TilePath(0))->AnchoredPosition(),
                      place->AnchoredPosition());
            break;
        }
    // Goes on from whatever layout the swap above left, and relies on a completed swap having
    // cleared the selection.
    Solve();
    ASSERT_TRUE(Success()->IsOpen());
    StepSeconds(3.5);
    EXPECT_TRUE(ShownAt("souvenir_2/main"));
    EXPECT_FALSE(Press(TilePath(0))) << "a won grid takes no taps";
    Panel()->CloseWindow();
    StepSeconds(0.5);
    ASSERT_TRUE(TakeSouvenir(*Task()));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(2));
}

TEST_F(HBGridTest, TheShuffleStaysOverAClosingAndTheSkipSendsEveryTileHome) {
    Visit();
    Open("grid_2");
    std::vector<int> places;
    // The layout is random, so it is recorded here and compared after reopening instead of being
    // checked against fixed places.
    for (int i = 0; i < 9; ++i) places.push_back(Tile(i)->nowpos);
    Panel()->CloseWindow();
    StepSeconds(0.5);
    Open("grid_2");
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Tile(i)->nowpos, places[static_cast<size_t>(i)]) << i;
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kGrid + "btn_Skip"));
    StepSeconds(0.4);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Tile(i)->nowpos, i);
    ASSERT_TRUE(StepUntil([&] { return ShownAt("souvenir_2/main"); }, 5));
}

TEST_F(HBGridTest, ATakenSouvenirLeavesTheGridUnshuffledAndDead) {
    // With slot 2 already finished, the tiles have to stand in order from the start and take no
    // presses.
    Visit({2});
    Open("grid_2");
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Tile(i)->nowpos, i);
    EXPECT_FALSE(Press(TilePath(0)));
}

// ---- the rooms ------------------------------------------------------------------------------

class HBRoomsTest : public hbscene::HBSceneTest {
protected:
    Game4_GTHT_HB* Panel() { return Get<Game4_GTHT_HB>(hbscene::kPanels + "Game4_GTHT_HB"); }
    AT_IssueTask_GTHT_HB* Task() { return TaskAt<AT_IssueTask_GTHT_HB>(4); }
    static std::string Giver() { return kRooms + "giver_4"; }
    static std::string Spot(int r, int s) {
        return kRooms + "rooms/room_" + std::to_string(r) + "/spot_" + std::to_string(s);
    }
    // Spots in each room: 6 + 6 + 5 = 17, the number of cleaned spots that wins.
    static constexpr int kSpots[3] = {6, 6, 5};
};

TEST_F(HBRoomsTest, SeventeenSpotsWinAsTheLastFadeEnds) {
    Visit();
    Open("rooms_4");
    EXPECT_FALSE(Press(Spot(0, 0))) << "no spot before the task is given";
    Ask(Giver(), 0.5);
    EXPECT_TRUE(ShownAt(kRooms + "btn_Skip"));
    int cleaned = 0;
    for (int r = 0; r < 3; ++r) {
        ASSERT_TRUE(PressAt(kRooms + "tabs/tab_" + std::to_string(r)));
        // Pressing a tab has to show its own room and hide the other two; the spots pressed next
        // lie in the room just shown.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(ShownAt(kRooms + "rooms/room_" + std::to_string(k)), k == r);
        for (int s = 0; s < kSpots[r]; ++s) {
            ASSERT_TRUE(Press(Spot(r, s))) << r << " " << s;
            // The second press comes while the first fade is still running, so the spot has to
            // stop taking presses when pressed, not when clean.
            EXPECT_FALSE(Press(Spot(r, s))) << "a spot counts once";
            // Time is stepped after each of the first sixteen spots but not after the seventeenth.
            // The loop therefore ends with the last fade unfinished, and findTimes, which counts
            // finished fades, reads 16.
            if (++cleaned < 17) StepSeconds(0.5);
        }
    }
    EXPECT_EQ(Panel()->findTimes, 16) << "the last spot still fading";
    EXPECT_FALSE(Success()->IsOpen());
    StepSeconds(0.5);
    EXPECT_EQ(Panel()->findTimes, 17);
    ASSERT_TRUE(Success()->IsOpen());
    ASSERT_TRUE(StepUntil([&] { return Task()->isTaskEnd; }, 5));
    EXPECT_TRUE(Panel()->IsCloseLocked());
    ASSERT_TRUE(TakeReward(Giver(), *Task()));
    // The rooms show clean on the next visits.
    Visit({4});
    // On a finished slot the dirty pictures must be both nearly invisible and closed to taps;
    // transparency alone would leave them in the way of presses.
    for (auto& h : Panel()->allCleanBefore) {
        EXPECT_FALSE(h->RaycastTarget());
        EXPECT_LT(h->GetColor().a, 0.05f);
    }
    for (auto& h : Panel()->allCleanAfter) EXPECT_FLOAT_EQ(h->GetColor().a, 1);
}

TEST_F(HBRoomsTest, TheSkipCleansEveryRoomAndATimeOutStopsTheSpots) {
    Visit();
    Open("rooms_4");
    Ask(Giver(), 0.5);
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kRooms + "btn_Skip"));
    StepSeconds(1);
    for (auto& h : Panel()->allCleanAfter) EXPECT_NEAR(h->GetColor().a, 1, 0.01);
    ASSERT_TRUE(StepUntil([&] { return Task()->isTaskEnd; }, 5));

    // A new visit is needed because the skip above has already completed the task.
    Visit();
    Open("rooms_4");
    Ask(Giver(), 0.5);
    // The time-out is called directly, with the window still open, so the spots and the skip
    // button have to react on the open panel.
    Task()->TaskTimeOut();
    EXPECT_FALSE(Press(Spot(0, 0)));
    EXPECT_FALSE(ShownAt(kRooms + "btn_Skip"));
}

}  // namespace
