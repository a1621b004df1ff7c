// The buffalo and haystacks (slot 2), played on the shipped scene: five
// haystacks placed near their homes, then the buffalo's walk in cell order,
// won by a complete walk, lost by a walk that cannot start or falls short.
#include "cities/TT/AT_BaseTask_LSHY_TT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "cities/TT/ChatElement_LSHY_Niu_TT.h"
#include "tests/cities/TT/TTFieldsFixture.h"

namespace {

using Task = AT_BaseTask_LSHY_TT;

// Shared helpers for the buffalo tests. A test calls Start first, since BuffaloAt and Placed read
// through task_, which is null until then.
class TTBuffaloRig : public ttfields_test::TTFieldsTest {
protected:
    // The finished list names slots already completed before the visit. The default is none, and
    // passing {2} makes this task's own slot a finished one.
    void Start(std::initializer_list<int> finished = {}) {
        Visit(finished);
        task_ = Get<Task>("task_2");
        ASSERT_TRUE(task_);
    }
    static std::string Haystack(int k) { return "lshy_row/haystack_2_" + std::to_string(k); }
    static std::string Cell(int c) { return "lshy_row/cell_2_" + std::to_string(c); }
    // Nothing here checks that the cell accepted the haystack. A cell out of reach or already
    // taken leaves it unplaced, so callers look at the outcome themselves.
    void Place(int k, int cell) {
        Tap(Haystack(k));
        Tap(Cell(cell));
    }
    // Cells and haystacks both sit under lshy_row, so their local positions can be compared
    // directly, without converting to world space.
    static engine::Vec3 CellAt(int c) { return At(Cell(c))->LocalPosition(); }
    static engine::Vec3 LocalOf(const std::string& path) { return At(path)->LocalPosition(); }
    engine::Vec3 BuffaloAt() const { return task_->cattle->LocalPosition(); }
    // A pick shows in two ways, the enlarged scale and the mark, and both must be there. A
    // half-applied pick therefore counts as not picked.
    static bool Picked(int k) {
        return At(Haystack(k))->LocalScale().x == Task::kPickedScale &&
               ShownAt(Haystack(k) + "/mark");
    }
    // Only x and y are compared, so the z given in an expected position has no effect. The
    // tolerance absorbs rounding from the stepped movement.
    static void ExpectAt(engine::Vec3 got, engine::Vec3 want, const char* what) {
        EXPECT_NEAR(got.x, want.x, 1e-3) << what;
        EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    }
    // Packs each placing into one number, cell times ten plus haystack, so a whole row compares as
    // a vector. For example 41 is haystack 1 on cell 4, and 124 is haystack 4 on cell 12. Haystack
    // numbers stay below ten, so no two placings share a number.
    std::vector<int> Placed() const {
        std::vector<int> out;
        for (auto [cell, k] : task_->haystackOfIdx_dic) out.push_back(cell * 10 + k);
        return out;
    }

    Task* task_ = nullptr;
};

// ---- the walk ------------------------------------------------------------------------

struct WalkCase {
    // Becomes the suffix of the generated test name, so it must be unique in the list and use only
    // letters, digits and underscores.
    const char* name;
    // Home cell of each haystack, by haystack number. A haystack may go on its home or on a cell
    // directly beside it.
    std::vector<int> homes;
    std::vector<std::pair<int, int>> placing;  // (haystack, cell) in order
    // The cases use one second per cell: ending on cell 16 takes 16 s, ending on cell 7 takes 7 s.
    double walkSeconds;                        // 0: no walk at all
    // The case without a walk uses -1, which never reaches CellAt because the test returns before
    // reading it.
    int endCell;                               // where the buffalo stops
    std::vector<bool> eaten;                   // by haystack
    bool won;
};

class TTBuffaloWalks : public TTBuffaloRig, public ::testing::WithParamInterface<WalkCase> {};

// Each case places all five haystacks and then takes one of three ways: no walk and an immediate
// failure, a walk that stops short and fails, or a full walk followed by the exit and the
// souvenir. The first two return early, so the checks at the end apply to a won walk alone.
TEST_P(TTBuffaloWalks, TheBuffaloWalksTheTakenCellsInOrder) {
    const WalkCase& c = GetParam();
    Start();
    // Overwrites the scene's homes so that the cells in reach are known. This has to come before
    // the first pick, because the homes decide which cells accept a haystack.
    task_->clickLatices = c.homes;
    const engine::Vec3 start = BuffaloAt();
    for (auto [k, cell] : c.placing) {
        Place(k, cell);
        ExpectAt(LocalOf(Haystack(k)), CellAt(cell), "on its cell");
        EXPECT_FALSE(Picked(k));
    }
    ASSERT_EQ(task_->placeHaystackList.size(), 5u);
    // The list must come out ascending whatever the order of placing. The case that places 16, 8,
    // 0, 12, 4 is the one that would expose a missing sort.
    EXPECT_TRUE(std::is_sorted(task_->placeHaystackList.begin(), task_->placeHaystackList.end()));

    if (c.walkSeconds == 0) {
        EXPECT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 0.2)) << "fails at once";
        ExpectAt(BuffaloAt(), start, "no walk");
        for (int k = 0; k < 5; ++k) EXPECT_TRUE(ShownAt(Haystack(k))) << k;
        return;
    }
    // No start command is given: the fifth placing alone sets the buffalo walking.
    EXPECT_EQ(task_->cattleAni->AnimationName(), Task::kWalkAnimation);
    // Stops 0.15 s before the walk is due to end. The later step of 0.3 s lands 0.15 s after it,
    // so the pair brackets the arrival from both sides.
    StepSeconds(c.walkSeconds - 0.15);
    EXPECT_FALSE(Failure()->IsOpen());
    // Limited to won walks because a lost one ends on an empty cell. In the gap case cell 7 holds
    // no haystack, and at() would throw.
    if (c.won)
        EXPECT_TRUE(ShownAt(Haystack(task_->haystackOfIdx_dic.at(c.endCell))))
            << "the walk takes its time";
    StepSeconds(0.3);
    const engine::Vec3 end = CellAt(c.endCell);
    // The buffalo stands kLegRaise above the cell's own position. A won walk is left out, since by
    // now the buffalo is already on its way to the exit.
    if (!c.won) ExpectAt(BuffaloAt(), {end.x, end.y + Task::kLegRaise, 0}, "where it stopped");
    for (int k = 0; k < 5; ++k) EXPECT_EQ(!ShownAt(Haystack(k)), c.eaten[k]) << "haystack " << k;
    if (!c.won) {
        CloseFailureSaying(Task::kFailText, Task::kAgainText);
        EXPECT_TRUE(task_->cattleAni->AnimationName().empty());
        EXPECT_FALSE(ShownAt("souvenir_2/main"));
        return;
    }
    // The walk ended 0.15 s ago, so this step reaches 0.25 s before the end of the exit and the
    // next one 0.15 s after it.
    StepSeconds(Task::kExitSeconds - 0.4);
    EXPECT_FALSE(ShownAt("souvenir_2/main")) << "not before the buffalo has left";
    StepSeconds(0.4);
    EXPECT_TRUE(ShownAt("souvenir_2/main"));
    ExpectAt(BuffaloAt(), Task::kExitPos, "off the row");
    EXPECT_TRUE(task_->cattleAni->AnimationName().empty());
    EXPECT_FALSE(Failure()->IsOpen());
}

// Neighbouring homes lie four cells apart, the longest gap the buffalo still crosses.
const std::vector<int> kHomes{0, 4, 8, 12, 16};
// Parentheses are needed here: they ask for five elements that are all true, while braces would be
// read as a list of two values.
const std::vector<bool> kAll(5, true);

// The cases sit on both sides of the four-cell reach. With cells 0, 3, 7, 11, 15 the gaps are 3,
// 4, 4, 4 and the walk completes. With 0, 1, 2, 3, 8 the last gap is five, so the buffalo gets
// from 3 to 7 and haystack 4 stays uneaten. With the first haystack on cell 1, cell 0 is empty and
// no walk begins.
INSTANTIATE_TEST_SUITE_P(TTBuffalo, TTBuffaloWalks,
                         ::testing::Values(WalkCase{"every_gap_four",
                                                    kHomes,
                                                    {{0, 0}, {1, 4}, {2, 8}, {3, 12}, {4, 16}},
                                                    16,
                                                    16,
                                                    kAll,
                                                    true},
                                           WalkCase{"placed_in_any_order",
                                                    kHomes,
                                                    {{4, 16}, {2, 8}, {0, 0}, {3, 12}, {1, 4}},
                                                    16,
                                                    16,
                                                    kAll,
                                                    true},
                                           WalkCase{"on_neighbours_within_reach",
                                                    kHomes,
                                                    {{0, 0}, {1, 3}, {2, 7}, {3, 11}, {4, 15}},
                                                    15,
                                                    15,
                                                    kAll,
                                                    true},
                                           WalkCase{"a_gap_of_five_stops_four_cells_on",
                                                    {0, 1, 2, 3, 8},
                                                    {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 8}},
                                                    7,
                                                    7,
                                                    {true, true, true, true, false},
                                                    false},
                                           WalkCase{"nothing_on_the_first_cell",
                                                    kHomes,
                                                    {{0, 1}, {1, 4}, {2, 8}, {3, 12}, {4, 16}},
                                                    0,
                                                    -1,
                                                    std::vector<bool>(5, false),
                                                    false}),
                         [](const ::testing::TestParamInfo<WalkCase>& info) {
                             return std::string(info.param.name);
                         });

class TTBuffalo : public TTBuffaloRig {};

TEST_F(TTBuffalo, AStoppedBuffaloSaysSoAndRetryPutsTheRowBack) {
    Start();
    // Both resting positions are recorded before anything moves, as the retry is measured against
    // them.
    const engine::Vec3 start = BuffaloAt();
    const engine::Vec3 waiting = LocalOf(Haystack(2));
    task_->clickLatices = {0, 1, 2, 3, 8};
    for (int k = 0; k < 5; ++k) Place(k, task_->clickLatices[k]);
    // The walk from cell 0 to cell 7 takes 7 s, and the extra 0.2 s lets the failure and its line
    // appear.
    StepSeconds(7.2);
    EXPECT_TRUE(Saying(Text(Task::kStuckText)));
    CloseFailureSaying(Task::kFailText, Task::kAgainText);
    // True accepts the retry and false declines it, which GivingUpEndsTheTask relies on.
    AnswerAgain(true, 0.8);
    ExpectAt(BuffaloAt(), start, "back at the start");
    ExpectAt(LocalOf(Haystack(2)), waiting, "back where it waited");
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(ShownAt(Haystack(k))) << k;
    EXPECT_TRUE(task_->placeHaystackList.empty());
    EXPECT_FALSE(task_->isGameOver);
    // A new attempt plays as the first.
    task_->clickLatices = {0, 4, 8, 12, 16};
    // Cell 4 * k is exactly the home of haystack k in the list just set. Completing this second
    // attempt shows that nothing from the lost one lingers in the row or the walk.
    for (int k = 0; k < 5; ++k) Place(k, 4 * k);
    StepSeconds(16.2 + Task::kExitSeconds);
    EXPECT_TRUE(ShownAt("souvenir_2/main"));
    EXPECT_FALSE(GaveUp());
}

TEST_F(TTBuffalo, GivingUpEndsTheTask) {
    Start();
    // The homes stay as the scene set them, so this placing needs cell 1 to be within reach of
    // haystack 0. It leaves cell 0 empty, and the fifth placing then fails at once without a walk.
    Place(0, 1);
    for (int k = 1; k < 5; ++k) Place(k, 4 * k);
    CloseFailureSaying(Task::kFailText, Task::kAgainText);
    AnswerAgain(false, 0.8);
    EXPECT_TRUE(GaveUp());
    EXPECT_TRUE(task_->IsTaskOver());
}

// ---- placing --------------------------------------------------------------------------

TEST_F(TTBuffalo, AHaystackGoesOnlyOnItsHomeOrACellBesideItThatTheRowHas) {
    Start();
    struct Case {
        int home;
        std::vector<int> cells;
    };
    // 16 is the row's last cell: nothing is offered past it.
    for (const Case& c : {Case{0, {0, 1}}, Case{8, {7, 8, 9}}, Case{16, {15, 16}}}) {
        SCOPED_TRACE(c.home);
        // Only haystack 0 is ever picked here, so its home alone changes from case to case and the
        // other four are filler.
        task_->clickLatices = {c.home, 4, 8, 12, 16};
        std::vector<int> got;
        // Tries every cell of the row, 0 to 16, so a cell wrongly accepted far from the home is
        // noticed as well as one wrongly refused nearby.
        for (int cell = 0; cell < 17; ++cell) {
            Tap(Haystack(0));
            Tap(Cell(cell));
            if (task_->haystackOfIdx_dic.count(cell)) {
                got.push_back(cell);
                // Empties the row so that the next cell is tried with haystack 0 waiting again.
                // The case counts on the reset keeping clickLatices: home 8 must still accept 8
                // and 9 after the reset that follows 7.
                task_->ResetGame();
            }
        }
        EXPECT_EQ(got, c.cells);
    }
}

TEST_F(TTBuffalo, ACellTwoHaystacksReachTakesTheOnePickedLast) {
    Start();
    // Home 4 reaches cells 3 to 5 and home 5 reaches 4 to 6, so cell 4 is open to both haystacks.
    task_->clickLatices = {4, 5, 8, 12, 16};
    Tap(Haystack(0));
    EXPECT_TRUE(Picked(0));
    Tap(Haystack(1));
    EXPECT_FALSE(Picked(0)) << "one haystack is picked at a time";
    EXPECT_TRUE(Picked(1));
    Tap(Cell(4));
    EXPECT_EQ(Placed(), (std::vector<int>{41}));
    // Cell 3 is in reach of haystack 0, which was picked earlier. It must stay empty, because
    // losing the pick also closed its cells.
    Tap(Cell(3));
    EXPECT_EQ(Placed(), (std::vector<int>{41})) << "placing closes every cell";
}

TEST_F(TTBuffalo, ATakenCellRefusesASecondHaystackWhichStaysPicked) {
    Start();
    task_->clickLatices = {0, 1, 8, 12, 16};
    Place(0, 1);
    Tap(Haystack(1));
    // Cell 1 is haystack 1's own home, yet haystack 0 already stands on it, so being at home gives
    // no priority.
    Tap(Cell(1));
    EXPECT_EQ(Placed(), (std::vector<int>{10}));
    EXPECT_TRUE(Picked(1));
    // Tapped without picking haystack 1 again, which works only if the refusal left its pick and
    // its cells open.
    Tap(Cell(2));
    EXPECT_EQ(Placed(), (std::vector<int>{10, 21}));
}

TEST_F(TTBuffalo, AVisitAfterTheSlotWasFinishedPicksNothing) {
    Start({2});
    const engine::Vec3 waiting = LocalOf(Haystack(0));
    Tap(Haystack(0));
    EXPECT_FALSE(Picked(0));
    // Cells 0 and 1 would take haystack 0 in a fresh visit, so an empty row here comes from the
    // finished slot and not from a cell out of reach.
    Tap(Cell(0));
    Tap(Cell(1));
    EXPECT_TRUE(task_->haystackOfIdx_dic.empty());
    ExpectAt(LocalOf(Haystack(0)), waiting, "left where it was");
}

// ---- the buffalo ------------------------------------------------------------------------

TEST_F(TTBuffalo, TheBuffaloMoosWithItsLineOncePerBubble) {
    Start();
    auto* niu = Get<ChatElement_LSHY_Niu_TT>("lshy_row/niu_2");
    ASSERT_TRUE(niu);
    // Counts are compared with this baseline, so plays from before the first tap do not matter.
    const size_t before = Plays(ChatElement_LSHY_Niu_TT::kMooClip);
    Tap("lshy_row/niu_2");
    StepSeconds(0.2);
    EXPECT_TRUE(Saying(niu->chatStr));
    EXPECT_EQ(Plays(ChatElement_LSHY_Niu_TT::kMooClip), before + 1);
    Tap("lshy_row/niu_2");
    EXPECT_EQ(Plays(ChatElement_LSHY_Niu_TT::kMooClip), before + 1) << "its bubble still shows";
    // Long enough for the bubble to close, after which a tap moos again.
    StepSeconds(4);
    Tap("lshy_row/niu_2");
    EXPECT_EQ(Plays(ChatElement_LSHY_Niu_TT::kMooClip), before + 2);
}

// Goes through screen taps from the first pick to the taken souvenir, so it also covers whether
// haystacks, cells and souvenir can be hit where they are drawn. The homes are the scene's own.
TEST_F(TTBuffalo, PlayedByFingerTapsToTheSouvenir) {
    Start();
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // Apart, so that the second is no double tap.
        ASSERT_TRUE(TapOnScreen(Haystack(k) + "/main/content"));
        StepSeconds(0.6);
        ASSERT_TRUE(TapOnScreen(Cell(4 * k)));
        StepSeconds(0.6);
        EXPECT_TRUE(task_->haystackOfIdx_dic.count(4 * k));
    }
    StepSeconds(16.2 + Task::kExitSeconds);
    ASSERT_TRUE(ShownAt("souvenir_2/main"));
    ASSERT_TRUE(TapOnScreen("souvenir_2/main/content"));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(2));
}

}  // namespace
