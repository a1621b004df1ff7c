/*
 * Plays slot 3's path puzzle, in which the player marks cells on a board and the figure walks the
 * path once the marks are right. The giver must first finish the request, which opens the panel; a
 * confirm then compares the marked cells with the panel's path. A right board leads through the
 * success pop-up to the walk, and only the walk's end completes the task. A wrong board closes the
 * panel and offers a retry. Because pop-up, moves and closing follow each other by time, the tests
 * step fixed spans and look at the state in between.
 */
#include "cities/SZ/SZ_TC_03.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cities/SZ/SZSteps.h"
#include "cities/SZ/SZ_AT03.h"
#include "cities/SZ/SZ_TC_03_ClickModule.h"
#include "engine/ui/Image.h"
#include "tests/cities/SZ/SZSceneFixture.h"

namespace {

using szscene::kPanel3;

class SZPathTest : public szscene::SZSceneTest {
protected:
    void SetUp() override {
        SZSceneTest::SetUp();
        Finished({8});  // the giver shows once slot 8's souvenir was taken
        LoadShipped();
        task_ = TaskAt<SZ_AT03>(3);
        panel_ = PanelOf<SZ_TC_03>("SZ_TC_03");
        ASSERT_TRUE(task_ && panel_);
        // Kept as a copy, because some tests overwrite the panel's own path.
        path_ = panel_->_currectArr;
        // The walk test looks at the board while the first entry is still unlit, which needs a
        // path of some length.
        ASSERT_GE(path_.size(), 8u);
    }
    // The giver grants and says the request; the panel opens at its end.
    void Grant() {
        Ask(3);
        ASSERT_TRUE(task_->isTaskTrigger);
        EXPECT_FALSE(ShownAt(kPanel3)) << "the panel waits for the request";
        // Polls for up to 10 s, since the panel opens when the spoken line ends and not after a
        // set time.
        ASSERT_TRUE(StepUntil([&] { return ShownAt(kPanel3 + "board"); }, 10));
        StepSeconds(0.5);
    }
    static std::string CellPath(int id) { return kPanel3 + "board/cell_" + std::to_string(id); }
    // Each press toggles its cell, so an id given twice ends unmarked. A failed ASSERT leaves this
    // helper but not the test that called it.
    void Mark(const std::vector<int>& ids) {
        for (int id : ids) ASSERT_TRUE(PressAt(CellPath(id))) << id;
    }
    bool Confirm() { return PressAt(kPanel3 + "btn_Confirm"); }
    engine::Vec3 Orvel() const { return panel_->orvel->Position(); }
    engine::Vec3 CellAt(int id) const { return panel_->Cell(id)->GetNode()->Position(); }
    // Compares x and y within 0.02 and ignores the depth.
    static bool Near(engine::Vec3 a, engine::Vec3 b) {
        return std::abs(a.x - b.x) < 0.02f && std::abs(a.y - b.y) < 0.02f;
    }

    SZ_AT03* task_ = nullptr;
    SZ_TC_03* panel_ = nullptr;
    std::vector<int> path_;
};

TEST_F(SZPathTest, TheBoardMustMarkExactlyThePathCells) {
    Grant();
    struct Case {
        const char* what;
        std::vector<int> path, marked;
        bool right;
    };
    std::vector<int> missing(path_.begin() + 1, path_.end());
    // Cell 0 is used as the wrong cell here and in the skip test, so the shipped path must not
    // contain it; otherwise the press would take a right mark away.
    std::vector<int> extra = path_;
    extra.push_back(0);
    const std::vector<Case> cases = {{"the path", path_, path_, true},
                                     {"one extra", path_, extra, false},
                                     {"one missing", path_, missing, false},
                                     {"a one-cell path", {27}, {27}, true},
                                     {"none marked", {27}, {}, false}};
    for (const Case& c : cases) {
        panel_->_currectArr = c.path;
        // Clears the marks of the case before, which the toggling presses would otherwise build
        // on.
        panel_->CorrectPathData();
        Mark(c.marked);
        EXPECT_EQ(panel_->CheckingPathIsCurrect(), c.right) << c.what;
    }
    // A tap toggles: a cell marked twice is unmarked.
    panel_->CorrectPathData();
    Mark({5, 5});
    EXPECT_FALSE(panel_->Cell(5)->isModuleShow);
    EXPECT_FALSE(ShownAt(CellPath(5) + "/marked"));
}

TEST_F(SZPathTest, ARightBoardIsWalkedFromItsLastEntryToItsFirstAndOnToTheEnd) {
    Grant();
    Mark(path_);
    ASSERT_TRUE(Confirm());
    // The window is locked from the confirm on, so the marks cannot change during the pop-up or
    // the walk.
    EXPECT_FALSE(panel_->CanClickWindow());
    EXPECT_FALSE(Confirm() && Success()->IsOpen() && Failure()->IsOpen());
    ASSERT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(ShownAt(kPanel3 + "btn_Skip"));
    // The success pop-up's 3 s and its fade; the first move (to the last
    // entry) ends 0.25 s later and lights it.
    StepSeconds(3.25);
    StepSeconds(0.3);
    // The walk runs backwards through the array, so its last entry is lit first and its first
    // entry is still dark.
    EXPECT_TRUE(ShownAt(CellPath(path_.back()) + "/correct"));
    EXPECT_FALSE(ShownAt(CellPath(path_.front()) + "/correct"));
    // Calls the closing directly, so it is the panel that refuses and not merely a dead button.
    panel_->CloseWindow();
    StepSeconds(0.1);
    EXPECT_TRUE(ShownAt(kPanel3)) << "nothing closes the panel during the walk";
    // The walk takes 0.2 s an entry, so eight entries get 1.6 s and the spare 0.4 s covers the
    // last move to the end point.
    StepSeconds(0.2 * static_cast<double>(path_.size()) + 0.4);
    EXPECT_TRUE(Near(Orvel(), panel_->endTransform->Position()));
    for (int id : path_) EXPECT_TRUE(ShownAt(CellPath(id) + "/correct")) << id;
    StepSeconds(0.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(ShownAt(kPanel3));
    EXPECT_FALSE(FailReported(3));
}

TEST_F(SZPathTest, AOneCellPathGoesToThatCellThenToTheEnd) {
    Grant();
    // First and last entry are the same cell here, so the walk has no step between two cells and
    // must still reach both the cell and the end.
    panel_->_currectArr = {27};
    Mark({27});
    ASSERT_TRUE(Confirm());
    StepSeconds(3.25);
    // Heading for the cell; the move to the end takes over 0.2 s after it
    // started, the cell lighting as its own move ends at 0.25 s.
    StepSeconds(0.1);
    const engine::Vec3 from = Orvel();
    // The figure is nearer to the cell than the end point is, so it has not skipped the cell and
    // gone straight to the end.
    EXPECT_LT(std::hypot(CellAt(27).x - from.x, CellAt(27).y - from.y),
              std::hypot(CellAt(27).x - panel_->endTransform->Position().x,
                         CellAt(27).y - panel_->endTransform->Position().y));
    StepSeconds(0.2);
    EXPECT_TRUE(ShownAt(CellPath(27) + "/correct"));
    StepSeconds(0.4);
    EXPECT_TRUE(Near(Orvel(), panel_->endTransform->Position()));
    StepSeconds(0.2);
    EXPECT_TRUE(task_->isTaskEnd);
}

TEST_F(SZPathTest, AWrongBoardLosesAtOnceAndTheRetryStartsAfreshFromTheRequest) {
    Grant();
    // One right cell out of at least eight is still a wrong board.
    Mark({path_.back()});
    ASSERT_TRUE(Confirm());
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel3)) << "the panel closes at once";
    EXPECT_EQ(CloseFailure(), Text(SZ_AT03::kFailTextID));
    EXPECT_EQ(Again()->txt_StringInfo->GetText(), szsteps::kRetryText);
    AnswerAgain(true, 0.5);
    EXPECT_FALSE(panel_->Cell(path_.back())->isModuleShow) << "the board is cleared";
    EXPECT_TRUE(panel_->CanClickWindow());
    ASSERT_TRUE(StepUntil([&] { return ShownAt(kPanel3 + "board"); }, 10))
        << "the panel reopens when the request has been said again";
    EXPECT_FALSE(task_->isTaskEnd);

    // The board is empty after the retry, so this confirm loses again and brings up the offer a
    // second time, now to be declined.
    Confirm();
    StepSeconds(0.5);
    CloseFailure();
    AnswerAgain(false, 0.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(FailReported(3));
    EXPECT_FALSE(ShownAt(kPanel3));
}

TEST_F(SZPathTest, TheSkipMarksThePathByLookAndNoConfirmCountsDuringTheWalk) {
    Grant();
    // A wrong mark is set before the ad, to show that the skip wins whatever the player has
    // marked.
    Mark({0});
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kPanel3 + "btn_Skip"));
    StepSeconds(0.5);
    for (int id = 0; id < SZ_TC_03::kCells; ++id) {
        // Cell 0 is off the path, so this also checks that its marked look is gone.
        const bool onPath = std::find(path_.begin(), path_.end(), id) != path_.end();
        EXPECT_EQ(ShownAt(CellPath(id) + "/marked"), onPath) << id;
    }
    // The skip changes the pictures and leaves the cells' own state alone. A confirm would read
    // that state and find a wrong board, which is why the window has to be locked.
    EXPECT_FALSE(panel_->Cell(path_.front())->isModuleShow) << "the look only";
    EXPECT_FALSE(panel_->CanClickWindow());
    EXPECT_TRUE(Success()->IsOpen());
    Confirm();  // the extra mark on cell 0 would lose
    // Adds up the pop-up with its fade, 0.2 s for each entry, and the last move with the closing.
    StepSeconds(3.2 + 0.2 * static_cast<double>(path_.size()) + 0.6);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(FailReported(3));
    EXPECT_FALSE((log_.Contains("看广告成功") || log_.Contains("看广告失败")));
}

TEST_F(SZPathTest, EachCellShowsTheGlyphItsDigitNamesAndAForeignOrMissingDigitShowsGlyphZero) {
    struct Case {
        std::string text;
        int cell, glyph;
        bool logs;
    };
    // Glyphs run from 0 to 5. In "0123456" cell 6 holds a 6, which is out of range; "01x3" has a
    // letter at cell 2, and "12" ends before cell 5. Those three give glyph 0 and a log line
    // instead of an error.
    const std::vector<Case> cases = {{"012345", 3, 3, false},
                                     {"0123456", 6, 0, true},
                                     {"01x3", 2, 0, true},
                                     {"12", 5, 0, true},
                                     {"5", 0, 5, false}};
    for (const Case& c : cases) {
        log_.Clear();
        EXPECT_EQ(SZ_TC_03::GlyphAt(c.text, c.cell), c.glyph) << c.text << " " << c.cell;
        EXPECT_EQ(log_.Contains("startStr"), c.logs) << c.text;
    }
    // One digit for each cell id from 0 to 63; a shorter string would leave the last cells on
    // glyph 0.
    ASSERT_EQ(panel_->startStr.size(), 64u);
    for (int id : {0, 13, 56, 63}) {
        const int d = panel_->startStr[static_cast<size_t>(id)] - '0';
        auto* plain = At(CellPath(id) + "/plain/img")->GetComponent<engine::Image>();
        auto* right = At(CellPath(id) + "/correct/img")->GetComponent<engine::Image>();
        // The plain and the correct picture of a cell come from the same digit and differ by the
        // "_Dui" ending, so lighting a cell keeps its glyph.
        EXPECT_EQ(plain->GetSprite()->Name(), "SZ_Zi_" + std::to_string(d)) << id;
        EXPECT_EQ(right->GetSprite()->Name(), "SZ_Zi_" + std::to_string(d) + "_Dui") << id;
    }
}

TEST_F(SZPathTest, ATimeOutDuringTheWalkCompletesNothingAndClosesThePanel) {
    Grant();
    Mark(path_);
    Confirm();
    // Lands after the pop-up and its fade, when the figure is already walking.
    StepSeconds(3.5);
    task_->TaskTimeOut();
    StepSeconds(0.6);
    EXPECT_FALSE(ShownAt(kPanel3));
    StepSeconds(3);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_EQ(FailCount(3), 1);
    // That message would show that the walk's end had still tried to complete the finished task.
    // Its absence means the walk stopped deciding anything, not merely that the attempt was turned
    // down.
    EXPECT_FALSE(log_.Contains("任务已结束，忽略完成"));
}

}  // namespace
