/*
 * Plays the one-stroke drawing of slot 1 on the loaded scene and reads the outcome back from the
 * panel, the task and the pop-ups. A test first taps the giver and then the board, since the board
 * opens nothing before the grant. A stroke may start on 1, 2 or 8 and then follows joins between
 * points; a table of tap lists checks whether it stays open, wins or gets lost. The other tests
 * carry a loss through retry and giving up, skip by an ad, run into a time-out, and win by taps at
 * screen positions.
 */
#include "cities/TT/AT_Game1_DMCH_TT.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cities/TT/AT_IssueTask_DMCH_TT.h"
#include "engine/ui/Image.h"
#include "tests/cities/TT/TTSceneFixture.h"

namespace {

const std::string kPanel = "AT_Game1_DMCH_TT";
const std::string kMain = kPanel + "/main/";
const std::string kGiver = "task_1/giver_1";
const std::string kBoard = "task_1/TT_HuaBan";

class TTOneStrokeTest : public ttscene::TTSceneTest {
protected:
    // Finished comes before the load so that the scene starts with no task done. A failed
    // assertion here keeps the test body from running with null pointers.
    void SetUp() override {
        TTSceneTest::SetUp();
        Finished({});
        LoadTT();
        panel_ = Get<AT_Game1_DMCH_TT>(kPanel);
        task_ = Get<AT_IssueTask_DMCH_TT>("task_1");
        ASSERT_TRUE(panel_ && task_);
    }
    // The request, then the board opens the drawing.
    void Open() {
        // The giver has to be tapped before the board. A failed assertion in this helper returns
        // from the helper alone, and the calling test goes on.
        Tap(kGiver);
        StepSeconds(0.5);
        Tap(kBoard);
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kMain + "points"));
    }
    static std::string Point(int p) { return kMain + "points/point_" + std::to_string(p); }
    bool Press(int p) { return PressAt(Point(p)); }
    // The points whose candidate marker shows.
    std::set<int> Lit() const {
        // Point p is button p - 1. The image is there whether or not the marker shows, so its
        // alpha decides; an unlit point may still accept a tap.
        std::set<int> out;
        for (int p = 1; p <= 18; ++p)
            if (panel_->point_btns[p - 1]->GetNode()->GetComponent<engine::Image>()->Alpha() > 0.5f)
                out.insert(p);
        return out;
    }
    static bool Visited(int p) { return ShownAt(Point(p) + "/mark"); }
    static bool LineShown(int l) { return ShownAt(kMain + "lines/line_" + std::to_string(l)); }

    AT_Game1_DMCH_TT* panel_ = nullptr;
    AT_IssueTask_DMCH_TT* task_ = nullptr;
};

TEST_F(TTOneStrokeTest, TheBoardOpensTheDrawingOnlyOnceTheTaskIsGivenAndLightsTheStart) {
    Tap(kBoard);
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain + "points")) << "not before the request";
    Open();
    EXPECT_EQ(Lit(), (std::set<int>{1, 2, 8}));
    // Offered in row order, the n-th with marker picture n.
    auto sprite = [&](int p) {
        return panel_->point_btns[p - 1]->GetNode()->GetComponent<engine::Image>()->GetSprite();
    };
    EXPECT_EQ(sprite(1), panel_->btn_imgs[0]);
    EXPECT_EQ(sprite(2), panel_->btn_imgs[1]);
    EXPECT_EQ(sprite(8), panel_->btn_imgs[2]);
    StepSeconds(0.1);
    EXPECT_TRUE(ShownAt(kMain + "btn_Skip"));
}

enum class End { Drawing, Won, Lost };

// lit is compared after a loss too; a won stroke leaves it unread.
struct Stroke {
    const char* name;
    std::vector<int> taps;
    End end;
    int current;        // the point the stroke stands on
    std::set<int> lit;  // candidates shown after the taps (while drawing)
};

class TTOneStrokeTable : public TTOneStrokeTest, public testing::WithParamInterface<Stroke> {};

TEST_P(TTOneStrokeTable, TheStrokeEndsAsItsStepsAllow) {
    const Stroke& s = GetParam();
    Open();
    for (int p : s.taps) Press(p);
    EXPECT_EQ(panel_->lastofIndex, s.current);
    StepSeconds(0.1);
    switch (s.end) {
        case End::Drawing:
            EXPECT_FALSE(panel_->isOver);
            EXPECT_EQ(Lit(), s.lit);
            EXPECT_FALSE(Failure()->IsOpen());
            break;
        case End::Won:
            EXPECT_TRUE(Success()->IsOpen());
            EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
            for (int l = 0; l < 18; ++l) EXPECT_TRUE(LineShown(l)) << l;
            // The task completes first, within 1.5 s of the pop-up check, and the drawing has to
            // be gone half a second later.
            StepSeconds(1.5);
            EXPECT_TRUE(task_->isTaskEnd);
            EXPECT_TRUE(task_->isOver);
            StepSeconds(0.5);
            EXPECT_FALSE(ShownAt(kMain)) << "the drawing closed";
            break;
        case End::Lost:
            EXPECT_TRUE(panel_->isOver);
            EXPECT_FALSE(Success()->IsOpen());
            EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
            EXPECT_EQ(Lit(), s.lit) << "an end at 18 lights its open joins again";
            // Tries all 18 points, so joined and unvisited ones are among them: in
            // EarlyEndWithAJoinLeft point 17 is lit and must still be refused.
            for (int p = 1; p <= 18; ++p) Press(p);
            EXPECT_EQ(panel_->lastofIndex, s.current) << "taps are ignored once lost";
            CloseFailure();
            EXPECT_FALSE(task_->isTaskEnd);
            break;
    }
}

std::vector<int> Up(int from, int to) {
    std::vector<int> v;
    for (int p = from; p <= to; ++p) v.push_back(p);
    return v;
}
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// In NotJoinedIsIgnored 5 and 18 have no join with 1, so the stroke stays on 1 with 2 lit. Tapping
// 2 again from 3 clears the markers but not the offers, so 4 is still taken. The two early ends
// visit 17 points: one misses 15 after spending both joins of 18, the other misses 17, which
// therefore stays lit.
INSTANTIATE_TEST_SUITE_P(
    TTStrokes, TTOneStrokeTable,
    testing::Values(
        Stroke{"OneToEighteen", Up(1, 18), End::Won, 18, {}},
        Stroke{"TwoThenOneIsStuck", {2, 1}, End::Lost, 1, {}},
        Stroke{"StartAtEight", {8}, End::Drawing, 8, {7, 9, 2}},
        Stroke{"NotJoinedIsIgnored", {1, 5, 18}, End::Drawing, 1, {2}},
        Stroke{"VisitedJoinedPointHidesTheCandidatesOnly", {1, 2, 3, 2}, End::Drawing, 3, {}},
        Stroke{
            "VisitedJoinedPointLeavesThemTappable", {1, 2, 3, 2, 4}, End::Drawing, 4, {5, 10, 12}},
        Stroke{"EarlyEndWithItsJoinsSpent", Join(Up(1, 14), {17, 16, 18}), End::Lost, 18, {}},
        Stroke{"EarlyEndWithAJoinLeft", Join(Up(1, 16), {18}), End::Lost, 18, {17}},
        Stroke{"EightDownToOneIsStuck", {8, 7, 6, 5, 4, 3, 2, 1}, End::Lost, 1, {}}),
    [](const testing::TestParamInfo<Stroke>& info) { return std::string(info.param.name); });

TEST_F(TTOneStrokeTest, ALossFailsOnceARetryStartsFreshAndGivingUpFailsTheTask) {
    Open();
    // 18 reached early with both its joins spent: it ended too early and is
    // stuck, but the player hears of it once.
    for (int p : Join(Up(1, 14), {17, 16, 18})) Press(p);
    StepSeconds(0.1);
    EXPECT_EQ(Failure()->txt_reason->GetText(), "没能一笔画完所有的点！");
    CloseFailure();
    EXPECT_EQ(Again()->txt_StringInfo->GetText(), "没画成，要再画一次吗？");
    AnswerAgain(true, 0.8);
    EXPECT_FALSE(Failure()->IsOpen()) << "no second failure waits behind the first";
    EXPECT_FALSE(Again()->IsOpen());
    EXPECT_FALSE(panel_->isOver);
    // 0 stands for no point yet, as the points count from 1.
    EXPECT_EQ(panel_->lastofIndex, 0);
    EXPECT_EQ(Lit(), (std::set<int>{1, 2, 8}));
    for (int p = 1; p <= 18; ++p) EXPECT_FALSE(Visited(p)) << p;
    for (int l = 0; l < 28; ++l) EXPECT_FALSE(LineShown(l)) << l;
    EXPECT_TRUE(ShownAt(kMain + "btn_Skip"));

    ad_->LoadReward();
    StepFrames(2);
    Press(2);
    Press(1);
    CloseFailure();
    AnswerAgain(false, 0.8);
    // isTaskEnd is true after giving up as well, so the failed mark is what tells this end from a
    // win.
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(task_->isOver);
    EXPECT_TRUE(MarkShown(kGiver, "WMark"));
    EXPECT_FALSE(ShownAt(kMain)) << "the drawing closed";
    Tap(kBoard);
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain)) << "an ended task opens no drawing";
}

TEST_F(TTOneStrokeTest, AWatchedSkipDrawsTheSolutionAndCompletesTheTaskAfterTheSuccess) {
    Open();
    StepSeconds(0.1);
    // With a stroke already begun at 8 and 7, the solution has to replace it and not just fill an
    // empty board.
    Press(8);
    Press(7);
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    StepSeconds(0.3);
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_TRUE(Lit().empty());
    for (int p = 1; p <= 18; ++p) EXPECT_TRUE(Visited(p)) << p;
    for (int l = 0; l < 18; ++l) EXPECT_TRUE(LineShown(l)) << l;
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    EXPECT_FALSE(task_->isTaskEnd) << "the task waits for the pop-up";
    StepSeconds(4);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(ShownAt(kMain));
    TakeReward(kGiver, "souvenir_1");
    EXPECT_TRUE(Taken(1));
}

TEST_F(TTOneStrokeTest, ATimeOutStopsTheDrawingAndClosesIt) {
    Open();
    Press(1);
    // Called directly instead of waiting for the task's clock, with one point drawn so that a
    // stroke is under way.
    task_->TaskTimeOut();
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain));
    EXPECT_TRUE(task_->isOver);
    Tap(kBoard);
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain)) << "a timed-out task opens no drawing";
}

// The shipped figure played by finger taps on the screen, as the player does.
TEST_F(TTOneStrokeTest, FingerTapsOnPointsOneToEighteenWin) {
    Open();
    // Unlike Press, these taps go through screen positions, so a point that lies covered or out of
    // view would show up here.
    for (int p = 1; p <= 18; ++p) ASSERT_TRUE(TapScreen(Point(p))) << p;
    EXPECT_EQ(panel_->clickedIdxs.size(), 18u);
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(2.5);
    EXPECT_TRUE(task_->isTaskEnd);
    TakeReward(kGiver, "souvenir_1");
    EXPECT_TRUE(Taken(1));
}

}  // namespace
