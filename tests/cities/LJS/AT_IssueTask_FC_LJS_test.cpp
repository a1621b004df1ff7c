/*
 * Plays the nine-piece swap puzzle of slot 10 in the loaded city scene, by taps and stepped game
 * time. Visit reloads the scene with a seed and fetches the task again. A test may then lay the
 * pieces out by hand before Trigger starts the task and its taps begin. Results are read from the
 * task's own fields, from the pieces' scale and from where they sit. An arrangement is indexed by
 * piece and holds home numbers, so at[0] == 8 means piece 0 lies on home 8.
 */
#include "cities/LJS/AT_IssueTask_FC_LJS.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/cities/LJS/LJSSwapFixture.h"

namespace {

using ljsswaps::LJSSwapTest;

std::string Piece(int i) {
    return "task_10/jiugong/jiugong_" + std::to_string(i);
}

class NinePiecesTest : public LJSSwapTest {
protected:
    // Slot 11 taken, so the manager offers slot 10 (one of the two a visit).
    void Visit(uint64_t seed = 1) {
        Load({11}, seed);
        // Fetched again after the load, so that task_ points into the scene now loaded and not
        // into the one before.
        task_ = Get<AT_IssueTask_FC_LJS>("task_10");
        ASSERT_TRUE(task_);
        ASSERT_EQ(task_->ninePos.size(), 9u);
    }
    void Trigger() {
        Tap("task_10/giver_10");
        StepSeconds(0.1);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    std::vector<int> Arrangement() {
        // The base name is spelled out because this overload without parameters hides the static
        // one it calls.
        return LJSSwapTest::Arrangement(task_->nineTran, task_->ninePos);
    }
    // True as soon as one piece's click box is enabled, so a false result proves that all nine are
    // shut.
    bool AnyPieceOpen() {
        for (int i = 0; i < 9; ++i)
            if (engine::BoxCollider2D* box = task_->elementContent[i]->Box2D(); box->Enabled())
                return true;
        return false;
    }

    AT_IssueTask_FC_LJS* task_ = nullptr;
};

TEST_F(NinePiecesTest, EachVisitDealsThePiecesOverTheirHomesWhileTheSlotIsOpen) {
    std::vector<std::vector<int>> deals;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Visit(seed);
        std::vector<int> at = Arrangement();
        // Sorting turns the deal into a permutation check: a piece off its homes reads -1, and two
        // pieces on one home leave a gap, so either makes the sorted list differ from 0..8.
        std::vector<int> sorted = at;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, Identity(9)) << "every home holds one piece";
        deals.push_back(at);
        EXPECT_FALSE(AnyPieceOpen()) << "no taps before the task starts";
    }
    // A deal that leaves all pieces home is a legal draw, so one such seed passes; the check fails
    // when all six seeds give it.
    EXPECT_NE(std::count(deals.begin(), deals.end(), Identity(9)), 6) << "the seeded draws deal";
    Visit(1);
    EXPECT_EQ(Arrangement(), deals[0]) << "the same draws deal alike";

    // Both taken: a draw offers one; a visit that offers slot 10 keeps its
    // pieces home.
    bool offered = false;
    for (uint64_t seed = 1; seed <= 8 && !offered; ++seed) {
        Load({10, 11}, seed);
        task_ = Get<AT_IssueTask_FC_LJS>("task_10");
        // A seed that does not offer slot 10 says nothing about a finished slot, so it is passed
        // over.
        if (!task_ || !At("task_10")->ActiveInHierarchy()) continue;
        offered = true;
        EXPECT_EQ(Arrangement(), Identity(9)) << "a finished slot keeps the pieces home";
        EXPECT_FALSE(AnyPieceOpen());
    }
    // Without this the loop could skip all eight seeds and the test would pass having checked
    // nothing.
    EXPECT_TRUE(offered) << "no seed offered slot 10";
}

TEST_F(NinePiecesTest, TapsSwapTwoPiecesAndTheLastOneHomeCompletes) {
    struct Case {
        const char* name;
        std::vector<int> at;    // piece i on home at[i]
        std::vector<int> taps;  // the last one completes, or none does
        bool solved;
    };
    const std::vector<int> home = Identity(9);
    // Applies the swaps in order, starting from home. {{0, 1}, {1, 2}} gives at = 1, 2, 0 for the
    // first three pieces; tapping 0 and 2 then makes it 0, 2, 1, and tapping 1 and 2 brings them
    // home.
    auto swapped = [&](std::vector<std::pair<int, int>> pairs) {
        std::vector<int> at = home;
        for (auto [a, b] : pairs) std::swap(at[a], at[b]);
        return at;
    };
    const std::vector<Case> cases = {
        {"dealt home: the first tap finds it solved", home, {4}, true},
        {"one swap", swapped({{0, 8}}), {0, 8}, true},
        {"either order", swapped({{0, 8}}), {8, 0}, true},
        {"the same piece twice only unselects", swapped({{0, 8}}), {0, 0}, false},
        {"a wrong swap, undone, then the right one", swapped({{0, 8}}), {0, 1, 1, 0, 0, 8}, true},
        {"three out of place take two swaps", swapped({{0, 1}, {1, 2}}), {0, 2, 1, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Visit();
        // Replaces the seeded deal with the case's arrangement, so it has to come after Visit and
        // before the first tap.
        Lay(task_->nineTran, task_->ninePos, c.at);
        Trigger();
        for (size_t k = 0; k < c.taps.size(); ++k) {
            // Checked before each tap, so a case also fails when the puzzle ends earlier than its
            // last tap.
            EXPECT_FALSE(task_->isTaskEnd) << "tap " << k;
            ASSERT_TRUE(TapOn(Piece(c.taps[k]))) << "tap " << k;
            // Even taps pick a piece up and odd ones swap or unselect it, so an even tap leaves
            // scale 1.3. A solving tap is the exception: the case dealt home ends on tap 0, where
            // the piece rests at 0.9.
            const bool selecting = k % 2 == 0 && !(c.solved && k + 1 == c.taps.size());
            EXPECT_FLOAT_EQ(ScaleOf(task_->nineTran, c.taps[k]), selecting ? 1.3f : 0.9f);
        }
        EXPECT_EQ(task_->isTaskEnd, c.solved);
        EXPECT_EQ(AnyPieceOpen(), !c.solved);
        EXPECT_FALSE(task_->alreadyOneOnChecked);
        if (!c.solved) {
            EXPECT_EQ(Arrangement(), c.at);
        }
    }
}

TEST_F(NinePiecesTest, ASolveEndsAtTheGiverWithTheSouvenir) {
    Visit();
    // With the pieces already home a single tap ends the task, since the solved check answers a
    // tap and not the trigger.
    Lay(task_->nineTran, task_->ninePos, Identity(9));
    Trigger();
    StepSeconds(3);
    ASSERT_TRUE(TapOn(Piece(0)));
    EXPECT_TRUE(task_->isTaskEnd);
    StepSeconds(0.6);
    Tap("task_10/giver_10");
    StepSeconds(1);
    ASSERT_TRUE(TakeSouvenir(*task_));
    EXPECT_TRUE(task_->isTaskGet);
}

TEST_F(NinePiecesTest, ATimeOutShutsThePiecesAndDropsTheSelection) {
    // No layout is set here, so the test leans on seed 1 not dealing all pieces home; otherwise
    // the tap would solve the puzzle and leave no selection to drop.
    Visit();
    Trigger();
    ASSERT_TRUE(TapOn(Piece(3)));
    ASSERT_TRUE(task_->alreadyOneOnChecked);
    task_->TaskTimeOut();
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(AnyPieceOpen());
    EXPECT_FALSE(task_->alreadyOneOnChecked);
    // The picked piece stood at 1.3, so this shows that the time-out also lowers it.
    EXPECT_FLOAT_EQ(ScaleOf(task_->nineTran, 3), 0.9f);
}

}  // namespace
