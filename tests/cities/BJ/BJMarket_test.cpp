// Beijing's market, played by taps on the shipped scene: the chef's item
// list (slot 6), the scissors with their knock-offs (slot 8) and the
// painter's one-stroke drawing (slot 3, gameID 5).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "cities/BJ/AT_IssueTask_BJMRL_BJ.h"
#include "cities/BJ/AT_IssueTask_BJZT_BJ.h"
#include "cities/BJ/AT_IssueTask_WMZJD_BJ.h"
#include "cities/BJ/BJZT_Sup_BJ.h"
#include "cities/BJ/TC_Game3_BJZT_BJ.h"
#include "level/tasks/AT_CollectElement.h"
#include "tests/cities/BJ/BJSceneFixture.h"

namespace {

using engine::AdResult;

// The drawing's sixteen lines (id = index) and a stroke along all of them.
const std::vector<std::pair<int, int>> kLines = {{0, 1}, {1, 2}, {0, 3}, {2, 6}, {3, 7}, {6, 9},
                                                 {7, 8}, {8, 9}, {1, 4}, {1, 5}, {4, 5}, {3, 4},
                                                 {5, 6}, {4, 8}, {5, 8}, {3, 8}};
// Seventeen nodes make sixteen steps, one for each line. The stroke has to run between nodes 6 and
// 8, the only ones where an odd number of lines meet (three and five).
const std::vector<int> kStroke = {6, 2, 1, 0, 3, 7, 8, 9, 6, 5, 1, 4, 5, 8, 4, 3, 8};

const std::string kPanel = "TC_Game3_BJZT_BJ";

// Collects the ids of the lines that touch the node in ascending order, so node 0 gives {0, 2}.
// The order matters, since the tests compare the result with hadLines as a whole vector.
std::vector<int> LinesOf(int node) {
    std::vector<int> out;
    for (int k = 0; k < static_cast<int>(kLines.size()); ++k)
        if (kLines[k].first == node || kLines[k].second == node) out.push_back(k);
    return out;
}

class BJMarketTest : public bjscene::BJSceneTest {
protected:
    void Visit(std::initializer_list<int> finished = {}) {
        Finished(finished);
        LoadBJ();
    }
    // The giver's first tap, and its bubble given time to show.
    void Give(int slot) {
        Tap("giver_" + std::to_string(slot));
        StepSeconds(1.5);
    }

    // ---- the drawing ----
    void OpenDrawing() {
        Tap("bjzt_easel");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kPanel + "/main"));
    }
    bool PressNode(int n) { return PressAt(kPanel + "/main/node_" + std::to_string(n)); }
    static TC_Game3_BJZT_BJ* Drawing() { return Get<TC_Game3_BJZT_BJ>(kPanel); }
    // Asks for nearly full size as well as an active node, because lines vanish in two ways: a
    // drawn line ends inactive, while a watched skip ad shrinks the lines below 0.01.
    static bool LineShown(int k) {
        engine::Node* l = Drawing()->xian.at(k).Get();
        return l->ActiveSelf() && l->LocalScale().x > 0.99f;
    }
};

// ---- the item list -------------------------------------------------------------------

TEST_F(BJMarketTest, TheChefsRequestCountsEachDishInItsPlaceCutEveryEightCountedCharacters) {
    Visit();
    auto* task = Get<AT_IssueTask_BJMRL_BJ>("task_6");
    ASSERT_TRUE(task);
    Give(6);
    ASSERT_TRUE(task->isTaskTrigger);
    struct Step {
        int item;  // -1: the request as given
        // Indexed by item number, not by the order in which the request names the dishes.
        std::array<int, 4> counts;
        // An empty text means that only the counts are compared at this step.
        std::string request;
    };
    // Items 0..3 are the douzhi, the duck, the haws and the noodles; the
    // request names the duck first, then 0, 3 and 2. A 1/1 counts none of
    // its characters, a 0/1 its 0, so a break can fall before the slash.
    const std::vector<Step> steps = {
        {-1,
         {0, 0, 0, 0},
         "老北京的味道，还\n差烤鸭<color=\"#8C1111\">0/1</color>、豆汁<color=\"#8C1111\">0\n/1</"
         "color>、炸酱面<color=\"#8C1111\">0/1</color>、糖葫\n芦<color=\"#8C1111\">0/1</"
         "color>，帮我找齐吧\n！"},
        {1,
         {0, 1, 0, 0},
         "老北京的味道，还\n差烤鸭<color=\"#8C1111\">1/1</color>、豆汁<color=\"#8C1111\">0/1</"
         "color>、\n炸酱面<color=\"#8C1111\">0/1</color>、糖葫芦\n<color=\"#8C1111\">0/1</"
         "color>，帮我找齐吧！"},
        {3, {0, 1, 0, 1}, ""},
        {0, {1, 1, 0, 1}, ""},
        {2,
         {1, 1, 1, 1},
         "老北京的味道，还\n差烤鸭<color=\"#8C1111\">1/1</color>、豆汁<color=\"#8C1111\">1/1</"
         "color>、炸\n酱面<color=\"#8C1111\">1/1</color>、糖葫芦<color=\"#8C1111\">1/1</"
         "color>，帮\n我找齐吧！"},
    };
    // The rows share one visit, so the counts add up: tapping items 1, 3, 0 and 2 leads through
    // {0, 1, 0, 0}, {0, 1, 0, 1} and {1, 1, 0, 1} to {1, 1, 1, 1}.
    for (const Step& s : steps) {
        SCOPED_TRACE("item " + std::to_string(s.item));
        // The first row taps nothing and sees the request just as the grant left it. Before each
        // later tap the task must still be open, so only the fourth dish can end it.
        if (s.item >= 0) {
            EXPECT_FALSE(task->IsTaskOver());
            Tap("item_6_" + std::to_string(s.item));
            StepSeconds(0.2);
        }
        EXPECT_EQ(task->count_ele, s.counts);
        // In the first request's second row, 差烤鸭 counts 3, its 0 counts 1, 、豆汁 counts 3 and the
        // next 0 counts 1. That makes eight, so the break falls before the slash. With the duck
        // found its 1/1 counts nothing, and the row has room for one more mark.
        if (!s.request.empty()) EXPECT_EQ(task->triggerChatStr, s.request);
    }
    EXPECT_EQ(task->nowCount, 4);
    EXPECT_TRUE(task->IsTaskOver());
    EXPECT_TRUE(TakeReward(Giver(6), *task));
}

// ---- the knock-off scissors -------------------------------------------------------------

TEST_F(BJMarketTest, AKnockOffFailsOnceTheTaskIsGivenAndTheRetryKeepsTheSearch) {
    Visit();
    auto* task = Get<AT_IssueTask_WMZJD_BJ>("task_8");
    ASSERT_TRUE(task);
    Tap("decoy_8_0");
    StepSeconds(1);
    EXPECT_FALSE(Failure()->IsOpen()) << "before the task a knock-off only talks";

    Give(8);
    Tap("item_8_0");
    StepSeconds(0.5);
    // One pair is found before the failure, so that the retry has progress it could lose.
    ASSERT_EQ(task->nowCount, 1);
    Tap("decoy_8_0");
    // This second tap falls within the delay of the first one's failure and must not queue
    // another.
    Tap("decoy_8_1");
    StepSeconds(0.1);
    EXPECT_FALSE(Failure()->IsOpen()) << "the failure follows 0.25 s later";
    CloseFailure();
    AnswerAgain(true, 0.8);
    // A failure left over from the second knock-off tap would show here, after the first has been
    // answered.
    EXPECT_FALSE(Failure()->IsOpen() || Again()->IsOpen()) << "two knock-off taps fail once";
    EXPECT_FALSE(task->IsTaskOver());
    EXPECT_EQ(task->nowCount, 1) << "the count stays";
    EXPECT_FALSE(ShownAt("item_8_0/main/content")) << "the found scissors stay found";

    Tap("item_8_1");
    StepSeconds(0.5);
    EXPECT_TRUE(task->IsTaskOver());
    Tap("decoy_8_1");
    StepSeconds(1);
    EXPECT_FALSE(Failure()->IsOpen()) << "a completed task's knock-offs only talk";
    EXPECT_TRUE(TakeReward(Giver(8), *task));
}

TEST_F(BJMarketTest, GivingUpOrTheTimeOutEndsTheTaskAndTheKnockOffsOnlyTalkAgain) {
    for (bool timeOut : {false, true}) {
        SCOPED_TRACE(timeOut ? "time-out" : "give up");
        // Each pass loads the scene again, because the pass before it leaves the task over.
        Visit();
        auto* task = Get<AT_IssueTask_WMZJD_BJ>("task_8");
        ASSERT_TRUE(task);
        Give(8);
        if (timeOut) {
            // The time-out is called directly instead of waiting for a countdown. Only giving up
            // is checked for a reported failure.
            task->TaskTimeOut();
        } else {
            Tap("decoy_8_1");
            CloseFailure();
            AnswerAgain(false, 0.8);
            EXPECT_TRUE(FailReported(8));
        }
        EXPECT_TRUE(task->IsTaskOver());
        EXPECT_TRUE(task->isTaskEnd);
        Tap("decoy_8_0");
        StepSeconds(1);
        EXPECT_FALSE(Failure()->IsOpen());
    }
}

// ---- the one-stroke drawing -----------------------------------------------------------

TEST_F(BJMarketTest, TheSceneGraphHasAOneStrokePathAndEachLineInBothItsNodes) {
    Visit();
    TC_Game3_BJZT_BJ* game = Drawing();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->gameID, 5);
    ASSERT_EQ(game->mianhua.size(), 10u);
    ASSERT_EQ(game->xian.size(), 16u);
    ASSERT_EQ(game->bJZT_Sup_BJs.size(), 10u);
    // A connected graph can be drawn in one stroke only if no node or exactly two nodes have an
    // odd number of lines. Here nodes 6 and 8 are odd, so the count ends at 2.
    int odd = 0;
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(game->bJZT_Sup_BJs[n]->hadLines, LinesOf(n)) << "node " << n;
        EXPECT_FLOAT_EQ(game->mianhua[n]->LocalScale().x, TC_Game3_BJZT_BJ::kRestScale);
        odd += static_cast<int>(LinesOf(n).size() % 2);
    }
    EXPECT_TRUE(odd == 0 || odd == 2);
    std::vector<std::pair<int, int>> steps;
    // std::minmax puts the smaller node first, as kLines does: the step from 6 to 2 becomes {2,
    // 6}. Once both lists are sorted, they are equal only if the stroke uses each line exactly
    // once.
    for (size_t i = 1; i < kStroke.size(); ++i)
        steps.push_back(std::minmax(kStroke[i - 1], kStroke[i]));
    std::vector<std::pair<int, int>> lines = kLines;
    std::sort(steps.begin(), steps.end());
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(steps, lines);
}

TEST_F(BJMarketTest, TheEaselComesWithTheTaskAndTheStrokeWinsAtTheSixteenthRemoval) {
    Visit();
    auto* task = Get<AT_IssueTask_BJZT_BJ>("task_3");
    TC_Game3_BJZT_BJ* game = Drawing();
    ASSERT_TRUE(task && game);
    EXPECT_FALSE(ShownAt("bjzt_easel/main/content"));
    Give(3);
    ASSERT_TRUE(ShownAt("bjzt_easel/main/content"));
    OpenDrawing();
    StepSeconds(0.4);
    EXPECT_TRUE(ShownAt(kPanel + "/main/btn_Skip"));

    for (size_t i = 0; i < kStroke.size(); ++i) {
        SCOPED_TRACE("tap " + std::to_string(i));
        // Node 6 is pressed twice before the stroke moves on. If the repeat counted as a step, the
        // count after node 2 would not be 1.
        if (i == 1) ASSERT_TRUE(PressNode(kStroke[i - 1])) << "the same node again: no removal";
        // Five lines are gone at this point, so the next tap must bring the count to 6 rather than
        // start over at 0.
        if (i == 6) {  // closed and opened again, the drawing goes on where it was
            game->CloseWindow();
            StepSeconds(0.5);
            OpenDrawing();
        }
        ASSERT_TRUE(PressNode(kStroke[i]));
        // The first tap only picks the starting node, so tap i leaves i lines removed and the
        // seventeenth, i = 16, removes the last.
        EXPECT_EQ(game->isDeletedCount, static_cast<int>(i));
        EXPECT_FLOAT_EQ(game->mianhua[kStroke[i]]->LocalScale().x, TC_Game3_BJZT_BJ::kCheckedScale);
        // Only the node tapped last stays enlarged; the one before it must be back at its resting
        // size.
        if (i > 0)
            EXPECT_FLOAT_EQ(game->mianhua[kStroke[i - 1]]->LocalScale().x,
                            TC_Game3_BJZT_BJ::kRestScale);
        if (i < kStroke.size() - 1) EXPECT_FALSE(Success()->IsOpen());
        StepSeconds(0.35);
    }
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(ShownAt(kPanel + "/main/btn_Skip"));
    for (int k = 0; k < 16; ++k) EXPECT_FALSE(game->xian[k]->ActiveSelf()) << "line " << k;
    // The ended game takes no more taps: no second win, no failure.
    PressNode(8);
    // Nodes 8 and 0 share no line, so in a running game this press would be a failing step.
    PressNode(0);
    EXPECT_EQ(game->isDeletedCount, 16);
    EXPECT_FALSE(Failure()->IsOpen());
    // The drawing closes by itself after the win, and the task and the easel are checked only once
    // it has gone.
    ASSERT_TRUE(StepUntil([&] { return !ShownAt(kPanel + "/main"); }, 5));
    EXPECT_TRUE(task->IsTaskOver());
    EXPECT_FALSE(ShownAt("bjzt_easel/main/content"));
    EXPECT_TRUE(TakeReward(Giver(3), *task));
}

TEST_F(BJMarketTest, AStepWithoutASharedLineFailsAndTheRetryRestoresTheBoard) {
    struct Case {
        std::vector<int> taps;  // the last one fails
        // Counts the lines drawn before the failing tap; neither a repeated node nor the failing
        // step adds to it.
        int removed;
    };
    const std::vector<Case> cases = {
        {{6, 2, 2, 6}, 1},  // back along a drawn line (the same node twice is no step)
        {{0, 9}, 0},        // no line at all
        {{8, 3, 4, 1, 0, 3, 8}, 5},
    };
    Visit();
    auto* task = Get<AT_IssueTask_BJZT_BJ>("task_3");
    TC_Game3_BJZT_BJ* game = Drawing();
    ASSERT_TRUE(task && game);
    Give(3);
    OpenDrawing();
    // The cases run on one loaded scene, so each relies on the retry before it having restored the
    // whole board.
    for (const Case& c : cases) {
        SCOPED_TRACE("ends at " + std::to_string(c.taps.back()));
        for (size_t i = 0; i + 1 < c.taps.size(); ++i) ASSERT_TRUE(PressNode(c.taps[i]));
        StepSeconds(0.4);
        EXPECT_FALSE(Failure()->IsOpen());
        ASSERT_TRUE(PressNode(c.taps.back()));
        EXPECT_EQ(game->isDeletedCount, c.removed);
        // The failing node still becomes the current one, although no line was removed on the way
        // to it.
        EXPECT_EQ(game->alreadyOnCheckedIndex, c.taps.back());
        EXPECT_FALSE(ShownAt(kPanel + "/main/btn_Skip"));
        ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 1));
        // The press must go to a different node, since the same node again is no step and would
        // prove nothing. The cases end at 6, 9 and 8, so it is node 0 here.
        EXPECT_TRUE(PressNode(c.taps.back() == 0 ? 1 : 0));
        EXPECT_EQ(game->isDeletedCount, c.removed) << "taps wait for the answer";
        CloseFailure();
        AnswerAgain(true, 0.8);
        // The lines get a little more time before LineShown, which accepts them only above 0.99 of
        // full size.
        StepSeconds(0.3);
        EXPECT_TRUE(game->isOnlyOne);
        EXPECT_EQ(game->isDeletedCount, 0);
        EXPECT_TRUE(ShownAt(kPanel + "/main/btn_Skip"));
        // Each line's id stands in the lists of both its end nodes, so the retry has to restore
        // the lists as well as the drawn lines.
        for (int n = 0; n < 10; ++n) EXPECT_EQ(game->bJZT_Sup_BJs[n]->hadLines, LinesOf(n));
        for (int k = 0; k < 16; ++k) EXPECT_TRUE(LineShown(k)) << "line " << k;
        EXPECT_FALSE(task->IsTaskOver());
    }
    // Giving up fails the task and takes the easel away.
    ASSERT_TRUE(PressNode(0));
    // Nodes 0 and 9 share no line, so this step fails at once.
    ASSERT_TRUE(PressNode(9));
    CloseFailure();
    AnswerAgain(false, 0.8);
    EXPECT_TRUE(FailReported(3));
    EXPECT_TRUE(task->IsTaskOver());
    EXPECT_FALSE(ShownAt(kPanel + "/main"));
    EXPECT_FALSE(ShownAt("bjzt_easel/main/content"));
}

TEST_F(BJMarketTest, AWatchedSkipAdClearsTheLinesAndWinsARefusedOneChangesNothing) {
    Visit();
    auto* task = Get<AT_IssueTask_BJZT_BJ>("task_3");
    TC_Game3_BJZT_BJ* game = Drawing();
    ASSERT_TRUE(task && game);
    Give(3);
    OpenDrawing();
    StepSeconds(0.4);
    ASSERT_TRUE(PressNode(6));
    ASSERT_TRUE(PressNode(2));
    NextAd(AdResult::Skipped);
    ASSERT_TRUE(PressAt(kPanel + "/main/btn_Skip"));
    StepSeconds(1);
    EXPECT_FALSE(Success()->IsOpen());
    EXPECT_EQ(game->isDeletedCount, 1);
    EXPECT_TRUE(LineShown(0));

    NextAd(AdResult::Completed);
    ASSERT_TRUE(PressAt(kPanel + "/main/btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    for (int k = 0; k < 16; ++k) EXPECT_LT(game->xian[k]->LocalScale().x, 0.01f) << "line " << k;
    EXPECT_FALSE(ShownAt(kPanel + "/main/btn_Skip"));
    PressNode(1);
    EXPECT_EQ(game->isDeletedCount, 1) << "a skipped game takes no taps";
    ASSERT_TRUE(StepUntil([&] { return !ShownAt(kPanel + "/main"); }, 5));
    EXPECT_TRUE(TakeReward(Giver(3), *task));
}

TEST_F(BJMarketTest, TheTimeOutClosesAnOpenDrawingAndTakesTheEaselAway) {
    Visit();
    auto* task = Get<AT_IssueTask_BJZT_BJ>("task_3");
    ASSERT_TRUE(task);
    Give(3);
    OpenDrawing();
    // A node is already picked, so the time-out meets a drawing in progress.
    ASSERT_TRUE(PressNode(6));
    task->TaskTimeOut();
    StepSeconds(0.5);
    EXPECT_TRUE(task->IsTaskOver());
    EXPECT_FALSE(ShownAt(kPanel + "/main"));
    EXPECT_FALSE(ShownAt("bjzt_easel/main/content"));
}

TEST(BJZT_Sup_BJ, InitRestoresTheStartingListOnlyWhenItLostIds) {
    BJZT_Sup_BJ sup;
    sup.hadLines = {2, 4, 11};
    // hadLines loses ids during play, while hadLinesValue keeps the starting list that Init
    // restores from.
    sup.hadLinesValue = {2, 4, 11};
    sup.Init();
    EXPECT_EQ(sup.hadLines, (std::vector<int>{2, 4, 11}));
    // With only 4 left of {2, 4, 11}, Init has to bring back the whole list in its old order.
    sup.hadLines = {4};
    sup.Init();
    EXPECT_EQ(sup.hadLines, (std::vector<int>{2, 4, 11}));
}

}  // namespace
