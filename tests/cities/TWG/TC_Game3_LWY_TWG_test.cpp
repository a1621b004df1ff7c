/*
 * Plays the grid walk through its door, its arrows and a few direct handler calls, then checks the
 * walker's cell, the arrows, the cell pictures and the city record. Load must come first, Open
 * brings up the panel, and Start also lets the giver's dialogue run out, after which the walker
 * can move. Cells are (x, y) counted from (0, 0): Up adds 1 to both, Down takes 1 from both, Left
 * adds 1 to x and Right adds 1 to y. A hole and a rock both fail the walk, but the hole alone is
 * revealed and written to the record, which a later Load reads back.
 */
#include "cities/TWG/TC_Game3_LWY_TWG.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/TWG/AT_IssueTask_LWY_TWG.h"
#include "level/LevelInfoStore.h"
#include "tests/cities/TWG/TWGRoomsFixture.h"

namespace {

using Move = TC_Game3_LWY_TWG::Move;
const std::string kPanel = "TC_Game3_LWY_TWG/main/";

class GridWalkTest : public twgrooms::TWGRoomsTest {
protected:
    // The finished slots are set before the scene loads, because the scene starts from them. Both
    // pointers are fetched again on each call, so a test that loads twice does not keep objects of
    // the former visit. An ASSERT that fails in a helper returns from the helper, not from the
    // calling test.
    void Load(std::initializer_list<int> finished = {}) {
        Finished(finished);
        LoadTWG();
        walk_ = Get<TC_Game3_LWY_TWG>("TC_Game3_LWY_TWG");
        task_ = Get<AT_IssueTask_LWY_TWG>("task_14");
        ASSERT_TRUE(walk_ && task_);
    }
    void Open() {
        Tap("TWG_MazeDoor");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kPanel + "board"));
    }
    // Opens the walk and taps the walker: the dialogue runs 4 s.
    void Start() {
        Open();
        Tap(kPanel + "board/giver_14");
        StepSeconds(4.2);
    }
    bool Press(Move m) {
        // The enumerator's number picks the name, so this list must keep the order in which Move
        // declares its values.
        static const char* kNames[] = {"arr_up", "arr_down", "arr_left", "arr_right"};
        return PressAt(kPanel + "board/" + kNames[static_cast<int>(m)]);
    }
    // Presses the arrows in turn; false when one of them did not show.
    bool Walk(const std::vector<Move>& moves) {
        // A press that fails ends the loop, which leaves the walker where the earlier moves
        // brought it.
        for (Move m : moves)
            if (!Press(m)) return false;
        return true;
    }
    bool ArrowShown(Move m) {
        // A missing arrow counts as not shown. The node's own flag is read, so a hidden parent
        // makes no difference here.
        engine::Image* a = walk_->Arrow(m);
        return a && a->GetNode()->ActiveSelf();
    }
    // A hole is told by its picture: the cell must carry the very sprite the walk holds as
    // burrowGrid. The cell is used unchecked, so (x, y) must lie on the board.
    bool Revealed(int x, int y) { return walk_->Cell(x, y)->GetSprite() == walk_->burrowGrid; }
    // Each entry is a cell with x before y, so "34" is (3, 4). A record without the list gives an
    // empty vector, which lets a test ask for "nothing recorded" in the same way.
    std::vector<std::string> Grid() {
        return LevelInfoStore::GetList(twgscene::kCityID, "Grid")
            .value_or(std::vector<std::string>{});
    }

    TC_Game3_LWY_TWG* walk_ = nullptr;
    AT_IssueTask_LWY_TWG* task_ = nullptr;
};

// From (0, 0) this goes to (1, 1), (2, 2), (3, 3), then Left to (4, 3), Up to (5, 4) and Right
// twice to the goal at (5, 6).
const std::vector<Move> kWayThrough{Move::Up, Move::Up,    Move::Up,   Move::Left,
                                    Move::Up, Move::Right, Move::Right};

TEST_F(GridWalkTest, TheWayThroughCompletesTheTaskAndTheWalkerStopsThere) {
    Load();
    Start();
    ASSERT_TRUE(ShownAt(kPanel + "btn_Skip"));
    ASSERT_TRUE(Walk(kWayThrough));
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(walk_->IsWalkerGone());
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
    for (Move m : {Move::Up, Move::Down, Move::Left, Move::Right}) EXPECT_FALSE(ArrowShown(m));
    walk_->MoveDown();  // a press on a hidden arrow's handler changes nothing
    EXPECT_EQ(walk_->indexX, 5);
    EXPECT_EQ(walk_->indexY, 6);

    // The walker holds the souvenir; the panel cannot close until it is taken.
    StepSeconds(0.5);
    walk_->CloseWindow();
    EXPECT_TRUE(ShownAt(kPanel + "board"));
    Tap(kPanel + "board/giver_14");
    StepSeconds(0.5);
    Tap("souvenir_14");
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(14));
    EXPECT_TRUE(ShownAt(kPanel + "btn_Exit"));

    // Reopened in the same visit: no skip offer for a won walk.
    walk_->CloseWindow();
    StepSeconds(0.5);
    Open();
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
}

TEST_F(GridWalkTest, AHoleIsRecordedOnceAndStaysRevealedAfterARetryAndInTheNextVisit) {
    // One list and one plain string stand beside the grid's own list, so writing a hole is checked
    // against members of both kinds.
    Record() = R"({"Lotus":["Left"],"note":"kept"})";
    Load();
    Start();
    // Three Ups reach (3, 3), and Right raises y to 4.
    ASSERT_TRUE(Walk({Move::Up, Move::Up, Move::Up, Move::Right}));  // (3, 4) is a hole
    EXPECT_TRUE(walk_->isFail);
    EXPECT_TRUE(Revealed(3, 4));
    EXPECT_EQ(Grid(), std::vector<std::string>{"34"});
    EXPECT_FALSE(ShownAt(kPanel + "board/giver_14"));
    CloseFailureAndAnswer(true);

    EXPECT_EQ(walk_->indexX, 0);
    EXPECT_EQ(walk_->indexY, 0);
    EXPECT_TRUE(ShownAt(kPanel + "board/giver_14"));
    // The path back to (3, 3) was reset; the hole was not.
    EXPECT_EQ(walk_->Cell(1, 1)->GetSprite(), walk_->defaultGrid);
    EXPECT_TRUE(Revealed(3, 4));
    // Back at (3, 3), beside the revealed hole.
    ASSERT_TRUE(Walk({Move::Up, Move::Up, Move::Up}));
    EXPECT_FALSE(ArrowShown(Move::Right)) << "no arrow points at a revealed hole";
    // The handler is called directly because the arrow is hidden and Press would fail.
    walk_->MoveRight();  // stepping in anyway records nothing new
    EXPECT_EQ(Grid(), std::vector<std::string>{"34"});
    // The other members of the record are kept as they were.
    EXPECT_EQ(
        LevelInfoStore::GetList(twgscene::kCityID, "Lotus").value_or(std::vector<std::string>{}),
        std::vector<std::string>{"Left"});
    EXPECT_EQ(LevelInfoStore::Get(twgscene::kCityID, "note"), "kept");

    // The next visit.
    Load();
    // The test does not write the record between the two loads, so this picture comes from the
    // "34" stored during the first visit.
    EXPECT_TRUE(Revealed(3, 4));
    EXPECT_FALSE(Revealed(1, 2)) << "a hole never stepped on stays hidden";
}

TEST_F(GridWalkTest, ObstacleFailsWithoutBeingRevealedOrRecorded) {
    Load();
    Start();
    // Kept from before the failure, to show that the rock's picture stays as it was.
    const engine::SpritePtr block = walk_->Cell(0, 3)->GetSprite();
    // Right twice leads to (0, 2), one step short of the rock.
    ASSERT_TRUE(Walk({Move::Right, Move::Right}));
    EXPECT_FALSE(ArrowShown(Move::Right)) << "no arrow points at the rock at (0, 3)";
    walk_->MoveRight();
    EXPECT_TRUE(Failure()->IsOpen());
    // A hole sets isFail, a rock does not, though both open the failure pop-up.
    EXPECT_FALSE(walk_->isFail);
    EXPECT_EQ(walk_->Cell(0, 3)->GetSprite(), block);
    EXPECT_TRUE(Grid().empty());
    // Turning down the retry ends the task, and the skip offer goes with it.
    CloseFailureAndAnswer(false);
    EXPECT_TRUE(task_->IsTaskOver());
    EXPECT_FALSE(walk_->isOpenAd);
    walk_->CloseWindow();
    StepSeconds(0.5);
    Open();
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip")) << "no skip offer for a walk given up";
}

TEST_F(GridWalkTest, AWatchedAdTakesTheWalkerToTheGoal) {
    Load();
    Start();
    // One step first, so the skip starts from (1, 1) and not from the starting cell.
    ASSERT_TRUE(Press(Move::Up));
    // The ad's result has to be set before the press that plays the ad.
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    StepSeconds(0.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(walk_->IsWalkerGone());
    EXPECT_EQ(walk_->indexX, 5);
    EXPECT_EQ(walk_->indexY, 6);
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
}

TEST_F(GridWalkTest, OnlyTheDiagonalStepHasAWayBack) {
    Load();
    Start();
    // From (0, 0) Down would lead to (-1, -1), off the board.
    EXPECT_FALSE(ArrowShown(Move::Down));
    ASSERT_TRUE(Press(Move::Up));
    ASSERT_TRUE(ArrowShown(Move::Down)) << "the cell just left turns white after the arrows";
    ASSERT_TRUE(Press(Move::Down));
    EXPECT_EQ(walk_->indexX, 0);
    EXPECT_EQ(walk_->indexY, 0);
    // Left goes to (1, 0), from where Down would lead to (0, -1).
    ASSERT_TRUE(Press(Move::Left));
    EXPECT_FALSE(ArrowShown(Move::Down)) << "from (1, 0) no step leads back";
}

TEST_F(GridWalkTest, StoredEntriesOutsideTheBoardAreIgnored) {
    // "12" and "05" are the cells (1, 2) and (0, 5). "7" is too short, "69" lies off the board and
    // "ab" has no digits. They stand between the two good entries, so a bad one must not end the
    // reading of the list.
    Record() = R"({"Grid":["12","7","69","ab","05"]})";
    Load();
    EXPECT_TRUE(Revealed(1, 2));
    EXPECT_TRUE(Revealed(0, 5));
    for (int x = 0; x < TC_Game3_LWY_TWG::kWidth; ++x)
        for (int y = 0; y < TC_Game3_LWY_TWG::kHeight; ++y)
            if (!(x == 1 && y == 2) && !(x == 0 && y == 5)) {
                EXPECT_FALSE(Revealed(x, y)) << x << y;
            }
}

TEST_F(GridWalkTest, AFinishedWalkOpensAtTheGoalWithItsCloseButton) {
    Load({14});
    Open();
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kPanel + "btn_Close"));
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
    EXPECT_TRUE(walk_->IsWalkerGone());
    // With the task finished beforehand, the panel opens with this line of text already in place.
    EXPECT_EQ(Get<ChatElement>(kPanel + "lwy_muqin")->chatStr,
              CFGMananger::Instance()->GetDynamicText(643).text);
}

TEST_F(GridWalkTest, TheCloseButtonWaitsForTheDialogue) {
    Load();
    Open();
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel + "btn_Close"));
    // The dialogue starts with this tap; until it has run out the panel offers no close button.
    Tap(kPanel + "board/giver_14");
    StepSeconds(4.2);
    EXPECT_TRUE(ShownAt(kPanel + "btn_Close"));
}

}  // namespace
