// Liaoning's market on the shipped scene: the shopping sum's 30 s clock,
// totals, retry and skip (slot 3), the dice walk's faces, walk and stored
// position across visits (slot 4) and the herb list's request line (slot 5).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cities/LN/AT_IssueTask_CM_LN.h"
#include "cities/LN/AT_IssueTask_XYYD_LN.h"
#include "cities/LN/AT_IsuueTask_LSDLB_LN.h"
#include "cities/LN/AT_TaskItem_LSDLB_LN.h"
#include "data/DataManager.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "level/StrCutLine.h"
#include "level/chat/ATTriggerChatModel.h"
#include "tests/cities/LN/LNSceneFixture.h"

namespace {

using engine::AdResult;
using lnscene::LNSceneTest;

// ---- the shopping sum (slot 3) ---------------------------------------------------------

constexpr int kShop = 3;

// Tests of the shopping sum. totalSwitch tells whether the clock is running, and goods can be
// picked only while it is.
class LNShopTest : public LNSceneTest {
protected:
    // The task given, its count-down run: the clock has just started.
    void Start() {
        Visit();
        task_ = Accept<AT_IsuueTask_LSDLB_LN>(kShop, 0.1);
        ASSERT_TRUE(task_);
        EXPECT_FALSE(BoxOn(Item(kShop, 0))) << "no pick before the count-down";
        // The count-down is waited for by its outcome and not by a fixed time. Up to 12 s are
        // allowed, and the step ends as soon as the clock starts, so the tests can measure seconds
        // from here.
        ASSERT_TRUE(StepUntil([&] { return task_->totalSwitch; }, 12));
        EXPECT_TRUE(BoxOn(Item(kShop, 0)));
    }
    AT_TaskItem_LSDLB_LN* Good(int k) { return Get<AT_TaskItem_LSDLB_LN>(Item(kShop, k)); }
    // Steps one frame after the tap, so the total and the labels are read with the pick worked in.
    // False means the good took no tap.
    bool Pick(int k) {
        const bool picked = TapOn(Item(kShop, k));
        StepFrames(1);
        return picked;
    }
    std::string Label(const char* name) {
        return Get<engine::Text>("lsdlb_canvas/" + std::string(name))->GetText();
    }
    bool SkipShown() { return ShownAt("lsdlb_canvas/btn_Skip"); }

    AT_IsuueTask_LSDLB_LN* task_ = nullptr;
};

TEST_F(LNShopTest, ATotalFrom31To32WinsAtOnce) {
    struct Case {
        float price;
        bool wins;
    };
    // Both ends belong to the winning range: 31 and 32 win, while 30.9 and 32.1 do not. Setting
    // the price of good 0 lets a single pick make up the whole total, and Start loads a fresh
    // visit for every case.
    for (const Case& c : {Case{30.9f, false}, Case{31, true}, Case{32, true}, Case{32.1f, false}}) {
        SCOPED_TRACE(c.price);
        Start();
        Good(0)->price = c.price;
        ASSERT_TRUE(Pick(0));
        EXPECT_EQ(task_->isTaskEnd, c.wins);
        EXPECT_EQ(task_->totalSwitch, !c.wins) << "a win stops the clock";
        EXPECT_EQ(task_->nowCount, 0) << "a pick is not a find";
        if (!c.wins) {
            EXPECT_EQ(Label("sum"), pxdetail::ToText(c.price));
        }
    }
}

TEST_F(LNShopTest, TwoPicksAddUpTheFloatingPriceShowsAndOverspendingRunsTheClockOut) {
    Start();
    EXPECT_EQ(Label("timer"), "30");
    // Goods 0 and 3 cost 12.5 and 19. Their sum of 31.5 lies inside the winning range, so the
    // second pick ends the task.
    ASSERT_TRUE(Pick(0));
    EXPECT_EQ(Label("sum"), "12.5");
    EXPECT_EQ(Label("price"), "+￥12.5");
    ASSERT_TRUE(Pick(3));
    EXPECT_EQ(Label("sum"), "31.5");
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(SkipShown());
    EXPECT_FALSE(BoxOn(Item(kShop, 1))) << "the other goods are done with";
    TakeReward(kShop, 3);
    EXPECT_TRUE(Taken(kShop));
}

TEST_F(LNShopTest, TheClockCountsEachSecondShowsZeroAtTheLossAndARetryStartsAgainAtThirty) {
    Start();
    // 0.95 s and then 1.05 s lie on either side of the first full second, so the label must change
    // between the two checks.
    StepSeconds(0.95);
    EXPECT_EQ(Label("timer"), "30") << "the first second is counted 1 s after the start";
    StepSeconds(0.1);
    EXPECT_EQ(Label("timer"), "29");
    ASSERT_TRUE(Pick(3));
    ASSERT_TRUE(Pick(2));
    EXPECT_EQ(Label("sum"), "29.5") << "19 + 10.5";
    // Good 1 adds 8 to the 29.5 and jumps over the winning range to 37.5. The task does not fail
    // at once: the attempt is lost when the clock runs out.
    ASSERT_TRUE(Pick(1));
    EXPECT_FALSE(task_->isTaskEnd) << "37.5 is too much, and no pick comes back";
    ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 30));
    EXPECT_EQ(Label("timer"), "0");
    EXPECT_FALSE(SkipShown());
    EXPECT_FALSE(BoxOn(Item(kShop, 0))) << "no pick counts after the clock ran out";
    ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2522, 2523, 0));
    AnswerAgain(true, 0.6);
    // The first attempt had to wait for the count-down, but a retry has its clock running already,
    // with the total empty and all six goods back.
    EXPECT_TRUE(task_->totalSwitch) << "no count-down for a retry";
    EXPECT_EQ(Label("timer"), "30");
    EXPECT_EQ(Label("sum"), "");
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(BoxOn(Item(kShop, k))) << k;
    EXPECT_TRUE(SkipShown());
    ASSERT_TRUE(Pick(3));
    // 19 + 13 = 32 is exactly the upper end of the winning range. It can only be reached if the
    // picks of the lost attempt are no longer in the total.
    ASSERT_TRUE(Pick(5));
    EXPECT_TRUE(task_->isTaskEnd) << "the goods count again: 19 + 13";
}

TEST_F(LNShopTest, TheSkipStopsTheClockWhileItsAdPlaysAndAWatchedOneCompletes) {
    Start();
    // The outcome of the next ad is set before the button is pressed, as the press uses it.
    NextAd(AdResult::NotReady);
    StepFrames(2);
    ASSERT_TRUE(PressAt("lsdlb_canvas/btn_Skip"));
    EXPECT_FALSE(SkipShown()) << "gone for the attempt";
    EXPECT_TRUE(task_->totalSwitch) << "no ad: the clock runs on";
    ad_->LoadReward();
    StepFrames(2);
    NextAd(AdResult::Skipped);
    // The button is gone after its first press, so the later skips call its handler directly.
    task_->OnClickSkipButton();
    EXPECT_FALSE(task_->totalSwitch) << "the clock stands while the ad plays";
    StepSeconds(0.5);
    EXPECT_TRUE(task_->totalSwitch) << "and runs again after an unwatched one";
    ad_->LoadReward();
    StepFrames(2);
    // Third outcome after no ad and an unwatched one: only the completed ad solves the task, and
    // the clock then stays stopped.
    NextAd(AdResult::Completed);
    task_->OnClickSkipButton();
    StepSeconds(0.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(task_->totalSwitch);
    EXPECT_FALSE(BoxOn(Item(kShop, 0)));
}

TEST_F(LNShopTest, ACardSkipsAtOnceAndTheSlotsTimeOutStopsTheClock) {
    Start();
    // With this value set the skip needs no ad, so the task has ended by the very next line,
    // without a step in time.
    DataManager::Instance()->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 1;
    task_->OnClickSkipButton();
    EXPECT_TRUE(task_->isTaskEnd);

    Start();
    task_->TaskTimeOut();
    EXPECT_FALSE(task_->totalSwitch);
    EXPECT_FALSE(SkipShown());
    // 31 s is more than the full 30 s of the clock, so a clock that had kept running would have
    // shown its failure by now.
    StepSeconds(31);
    EXPECT_FALSE(Failure()->IsOpen()) << "an ended task's clock shows no loss";
}

// ---- the dice walk (slot 4) ------------------------------------------------------------

constexpr int kDice = 4;

// FacesFrom leaves four of the six faces. In each group of oneOf exactly one face is missing. From
// square 6 the 1 is out and so is one of 4, 5 and 6, while 2 and 3 stay, which makes four. From
// square 7 on one of 3 and 4 and one of 5 and 6 are out.
TEST(LNDiceFaces, TwoFacesAreTakenOutByTheSquare) {
    struct Case {
        int from, to;
        std::set<int> always, never;
        std::vector<std::set<int>> oneOf;
    };
    const std::vector<Case> cases = {
        {0, 5, {4, 5, 6}, {1}, {{2, 3}}},
        {6, 6, {2, 3}, {1}, {{4, 5, 6}}},
        {7, 9, {1, 2}, {}, {{3, 4}, {5, 6}}},
    };
    for (const Case& c : cases)
        for (int p = c.from; p <= c.to; ++p)
            for (uint64_t seed = 1; seed <= 40; ++seed) {
                SCOPED_TRACE(std::to_string(p) + " seed " + std::to_string(seed));
                engine::Random::SetSeed(seed);
                const std::vector<int> faces = AT_IssueTask_CM_LN::FacesFrom(p);
                const std::set<int> left(faces.begin(), faces.end());
                ASSERT_EQ(faces.size(), 4u);
                for (int v : c.always) EXPECT_TRUE(left.count(v)) << v;
                for (int v : c.never) EXPECT_FALSE(left.count(v)) << v;
                for (const std::set<int>& pair : c.oneOf)
                    EXPECT_EQ(std::count_if(pair.begin(), pair.end(),
                                            [&](int v) { return left.count(v) > 0; }),
                              static_cast<long>(pair.size()) - 1);
            }
}

// The last square is 9, so the distance is 9 - p, and it fits on a die from square 3 on. Squares 6
// and 8 give 3 and 1, which are not in the list, so the face is not drawn from it in these cases.
// From square 2 the distance would be 7, and the draw stays among the given faces.
TEST(LNDiceFaces, FromTheThirdRoundTheFaceIsTheDistanceWhenItIsSixOrLess) {
    const std::vector<int> faces = {2, 4, 5, 6};
    for (int p = 0; p <= 8; ++p)
        for (int rounds : {0, 2, 3, 4}) {
            SCOPED_TRACE(std::to_string(p) + "/" + std::to_string(rounds));
            engine::Random::SetSeed(7);
            const int v = AT_IssueTask_CM_LN::Face(p, rounds, faces);
            if (rounds >= 3 && p >= 3)
                EXPECT_EQ(v, 9 - p);
            else
                EXPECT_NE(std::find(faces.begin(), faces.end(), v), faces.end());
        }
}

class LNDiceTest : public LNSceneTest {
protected:
    void Load(const std::string& record) {
        Visit({}, record);
        task_ = Get<AT_IssueTask_CM_LN>(TaskPath(kDice));
        ASSERT_TRUE(task_);
    }
    // The square the giver stands on, -1 between squares.
    int Square() {
        // Compares places with a small tolerance, because the giver moves in fractions. While it
        // is on its way between two squares none matches.
        const engine::Vec3 at = At(Giver(kDice))->LocalPosition();
        for (int p = 0; p < 10; ++p)
            if ((task_->pos[p]->LocalPosition() - at).Length() < 1e-3f) return p;
        return -1;
    }
    // A throw showing `face` from the giver's square (the level's draws
    // seeded so that they give it), its roll over.
    void Throw(int face) {
        // Repeats the level's two draws in the same order, FacesFrom and then Face, until a seed
        // gives the wanted face. The face must be possible from this square and round, or the
        // search has no end: a 1 from square 0 never comes.
        const int p = task_->posIndex;
        uint64_t seed = 1;
        for (;; ++seed) {
            engine::Random::SetSeed(seed);
            const std::vector<int> faces = AT_IssueTask_CM_LN::FacesFrom(p);
            if (AT_IssueTask_CM_LN::Face(p, task_->roundCount, faces) == face) break;
        }
        // The search has used up draws, so the seed is set again for the real throw to start from
        // the same point.
        engine::Random::SetSeed(seed);
        ASSERT_TRUE(TapOn(Item(kDice, 0)));
        EXPECT_FALSE(BoxOn(Item(kDice, 0))) << "one throw at a time";
        // The roll lasts about a second, and the face is read after it. Faces count from 1 and the
        // dot list from 0, hence face - 1.
        StepSeconds(1.05);
        ASSERT_EQ(task_->spriteRenderer->sprite, task_->dot[face - 1]);
    }
    // Returns the record from its pos key to the end, closing brace included, or an empty string
    // without that key. Comparing the whole rest works only while pos is the last key.
    std::string Pos() {
        const std::string r = Record();
        const size_t at = r.find("\"pos\"");
        return at == std::string::npos ? "" : r.substr(at);
    }

    AT_IssueTask_CM_LN* task_ = nullptr;
};

TEST_F(LNDiceTest, TheStoredPositionPlacesTheGiverAndBadRecordsStartAfresh) {
    struct Case {
        const char* record;
        int square, rounds;
    };
    // The value holds the square in its first digit and the rounds in its second: 72 is square 7
    // in round 2. A plain number is read like a string. Text, values out of range and the winning
    // square 9 all lead back to square 0 and round 0.
    const std::vector<Case> cases = {
        {"", 0, 0},
        {R"({"pos":"72"})", 7, 2},
        {R"({"pos":"93"})", 0, 0},  // a winning throw whose walk the visit cut short
        {R"({"pos":"abc"})", 0, 0},
        {"not a record", 0, 0},
        {R"({"pos":"150"})", 0, 0},
        {R"({"pos":"-4"})", 0, 0},
        {R"({"pos":31})", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        Load(c.record);
        EXPECT_EQ(task_->posIndex, c.square);
        EXPECT_EQ(task_->roundCount, c.rounds);
        EXPECT_EQ(Square(), c.square);
        EXPECT_EQ(Get<AT_TriggerElement>(Giver(kDice))->ElementContent()->SprteR()->sprite,
                  task_->player);
    }
    EXPECT_TRUE(log_.Contains("convert error:"));
}

TEST_F(LNDiceTest, AFiveFromSquareSevenWalksPastTheLastSquareAndCountsARound) {
    Load(R"({"pos":"72","other":"kept"})");
    Ask(kDice);
    // 7 + 5 = 12 goes past square 9 and lands on 2, and passing the end raises the rounds from 2
    // to 3. The record therefore reads 23.
    Throw(5);
    EXPECT_NE(Record().find(R"("pos":"23")"), std::string::npos) << "stored before the walk";
    EXPECT_NE(Record().find(R"("other":"kept")"), std::string::npos) << "other keys stay";
    std::vector<int> walked;
    // The condition is run at every step and also notes the squares on the way. Moments between
    // squares give -1 and are left out, and a square seen several times in a row is noted once.
    StepUntil(
        [&] {
            const int at = Square();
            if (at >= 0 && (walked.empty() || walked.back() != at)) walked.push_back(at);
            return Failure()->IsOpen();
        },
        4);
    EXPECT_EQ(walked, (std::vector<int>{8, 9, 0, 1, 2}));
    // Square 2 is not the last one, so the throw ends in a failure. The retry goes on from there
    // and gives the die back.
    ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2512, 2513, 0));
    AnswerAgain(true);
    EXPECT_TRUE(BoxOn(Item(kDice, 0))) << "the retry gives the die back";
    EXPECT_FALSE(task_->IsTaskOver());
}

TEST_F(LNDiceTest, InTheThirdRoundTheDieShowsTheDistanceAndTheLastSquareWins) {
    // 53 means square 5 in round 3, so the die must show 9 - 5 = 4, the entry dot[3]. The seed
    // does not decide the face here.
    Load(R"({"pos":"53"})");
    Ask(kDice);
    engine::Random::SetSeed(3);
    ASSERT_TRUE(TapOn(Item(kDice, 0)));
    StepSeconds(1.05);
    EXPECT_EQ(task_->spriteRenderer->sprite, task_->dot[3]) << "4 from square 5";
    // 5 + 4 = 9 with the rounds still 3 is stored when the roll ends, before the giver has walked.
    // If the visit broke off now, the next one would start afresh from this value.
    EXPECT_EQ(Pos(), R"("pos":"93"})");
    StepSeconds(2.1);
    EXPECT_EQ(Square(), 9);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_EQ(Get<AT_TriggerElement>(Giver(kDice))->ElementContent()->SprteR()->sprite,
              task_->startPlayer);
    EXPECT_FALSE(Failure()->IsOpen());
}

TEST_F(LNDiceTest, AGiveUpKeepsTheWalkForTheNextVisit) {
    Load("");
    Ask(kDice);
    // From square 0 in round 0 a 4 leads to square 4, stored as 40. The 2.1 s that follow cover
    // the walk of four squares.
    Throw(4);
    StepSeconds(2.1);
    EXPECT_EQ(Square(), 4);
    ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2512, 2513, 1));
    AnswerAgain(false);
    EXPECT_TRUE(task_->IsTaskOver());
    EXPECT_TRUE(FailReported(kDice));
    // The record is taken after the task was given up and handed to the next visit, so the test
    // covers both writing and reading it.
    const std::string kept = Record();
    EXPECT_EQ(Pos(), R"("pos":"40"})");
    Load(kept);
    EXPECT_EQ(Square(), 4) << "the giver stands where the last throw left it";
}

// ---- the herb list (slot 5) ------------------------------------------------------------

constexpr int kHerbs = 5;

class LNHerbTest : public LNSceneTest {
protected:
    // Builds the expected request from the six counts in the order of the herbs' names, each shown
    // out of 2 in colour. The text is cut into lines only after the colour marks are in, so the
    // order of the two calls matters for the comparison.
    std::string Line(const std::vector<int>& counts) {
        const std::vector<std::string> names = {
            "我还差几味药材，人参", "、细辛", "、五味子", "、天麻", "、山楂", "、锦灯笼"};
        std::string line;
        for (int k = 0; k < 6; ++k)
            line += names[k] + PXUtils::AddRichColor(std::to_string(counts[k]) + "/2", "8C1111");
        return StrCutLine(line, 10);
    }
};

TEST_F(LNHerbTest, TheRequestCountsEachHerbInLinesOfTenWithoutTheFramesCount) {
    Visit();
    auto* task = Accept<AT_IssueTask_XYYD_LN>(kHerbs, 0.3);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->triggerChatStr, Line({0, 0, 0, 0, 0, 0}));
    ATTriggerChatModel* bubble = task->chatModel.Get();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->GetChatStr(), task->triggerChatStr) << "no line breaking of its own";
    // Items 4 and 5 are both the third herb, so its count at index 2 goes from 0 to 1 and then to
    // 2 while the others stay at 0.
    ASSERT_TRUE(TapOn(Item(kHerbs, 4)));
    EXPECT_EQ(task->triggerChatStr, Line({0, 0, 1, 0, 0, 0}));
    ASSERT_TRUE(TapOn(Item(kHerbs, 5)));
    EXPECT_EQ(task->triggerChatStr, Line({0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(bubble->GetChatStr(), task->triggerChatStr) << "no 2/12 count in the bubble";
    // These nine and the two before make 11 of 12, so the task must still be open. Item 11 is left
    // for last and completes it.
    for (int i : {0, 1, 2, 3, 6, 7, 8, 9, 10}) ASSERT_TRUE(TapOn(Item(kHerbs, i))) << i;
    EXPECT_FALSE(task->isTaskEnd);
    ASSERT_TRUE(TapOn(Item(kHerbs, 11)));
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_EQ(task->triggerChatStr, Line({2, 2, 2, 2, 2, 2}));
    TakeReward(kHerbs, 1.5);
    EXPECT_TRUE(Taken(kHerbs));
}

}  // namespace
