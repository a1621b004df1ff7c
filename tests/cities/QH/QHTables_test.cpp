// Qinghai's rules as tables: the two counters in the level record, the
// door's code, the keypads' judging, the figures' turns, the gas bar and
// the signal machine's pattern.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/QH/AT_IssueTask_HXCP_QH.h"
#include "cities/QH/AT_IssueTask_JB_QH.h"
#include "cities/QH/AT_IssueTask_MCZ_QH.h"
#include "cities/QH/AT_IssueTask_RGTK_QH.h"
#include "cities/QH/AT_IssueTask_TYBMX_QH.h"
#include "cities/QH/AT_TaskBase_FCMX_QH.h"
#include "cities/QH/AT_TaskItem_TYBMX_QH.h"
#include "cities/QH/Game0_HXCP.h"
#include "cities/QH/Game2_FCMX.h"
#include "cities/QH/Game3_SMZY.h"
#include "cities/QH/KLYYSChance_QH.h"
#include "cities/QH/KeypadPanel_QH.h"
#include "cities/QH/LevelSceneMananger_QH.h"
#include "tests/cities/QH/QHSceneFixture.h"

namespace {

class QHCountersTest : public qhscene::QHSceneTest {
protected:
    // Null when the running level manager is of another class, so the caller asserts the result
    // before using it.
    static LevelSceneMananger_QH* QH() {
        return dynamic_cast<LevelSceneMananger_QH*>(LevelSceneMananger::Instance());
    }
};

// A counter may be stored as a quoted or a bare number, and both read back as the same int; a
// missing one reads as -1. A write into an empty record makes the quoted form, as in
// "ShowTimes":"0", while a write into a record that already has text makes a bare number. The
// expected text is compared whole, so key order and the untouched keys count too.
TEST_F(QHCountersTest, WritesKeepOtherKeysAndReadsTakeBothForms) {
    struct Step {
        const char* before;  // the record at the visit's start
        int showTimes;       // written with SetData; kNone: not written
        int testTimes;       // written with SetData1
        const char* after;
        int show, test;  // read back
    };
    // The marker has to lie outside the values the rows write: 0, 1, 2 and -1 are all real counter
    // values here, so none of them could mean "not written".
    const int no = -100;
    const Step steps[] = {
        {"", 0, no, R"({"ShowTimes":"0"})", 0, -1},
        {R"({"TestTimes":"1"})", 2, no, R"({"TestTimes":"1","ShowTimes":2})", 2, 1},
        {R"({"ShowTimes":1})", 2, no, R"({"ShowTimes":2})", 2, -1},
        {R"({"ShowTimes":1})", -1, no, R"({"ShowTimes":-1})", -1, -1},
        {R"({"old":[1,2],"x":"y"})", no, 0, R"({"old":[1,2],"x":"y","TestTimes":0})", -1, 0},
        {"", no, 0, R"({"TestTimes":"0"})", -1, 0},
        // A record that does not parse: reads give -1, a write starts anew.
        {"{broken", 1, no, R"({"ShowTimes":1})", 1, -1},
        // Not a number: -1.
        {R"({"ShowTimes":"x","TestTimes":true})", no, no, R"({"ShowTimes":"x","TestTimes":true})",
         -1, -1},
    };
    for (const Step& s : steps) {
        // The story and the experiments, done, leave the record alone at load.
        Visit({4, 7}, s.before);
        LevelSceneMananger_QH* qh = QH();
        ASSERT_TRUE(qh);
        if (s.showTimes != no) qh->SetData(s.showTimes);
        if (s.testTimes != no) qh->SetData1(s.testTimes);
        EXPECT_EQ(Record(), s.after) << s.before;
        // The level keeps its own copy of the record in levelStr. A write that changed only one of
        // the two would leave later reads and the saved record apart.
        EXPECT_EQ(qh->levelStr, Record()) << "the level's copy follows at once";
        EXPECT_EQ(qh->GetData(), s.show) << s.before;
        EXPECT_EQ(qh->GetData1(), s.test) << s.before;
    }
}

TEST(QHStory, TheSavedStageGivesTheNextOrNone) {
    // -1 and values no writer makes ask the 50 % draw; 2 leads to the last stage.
    for (auto [saved, stage] : std::vector<std::pair<int, int>>{
             {-1, -1}, {0, 1}, {1, 2}, {2, 3}, {3, -1}, {-2, -1}, {99, -1}})
        EXPECT_EQ(AT_IssueTask_MCZ_QH::StageAfter(saved), stage) << saved;
}

// A colour and the digit at the same position belong together. For each colour from 0 to 3 the
// code takes the digit at that colour's position; the digits under 4 and 5 are left out. In the
// second row colour 0 stands at position 5 over digit 2, colour 1 at 4 over 1, colour 2 at 3 over
// 0 and colour 3 at 2 over 9, which gives 2, 1, 0, 9.
TEST(QHDoor, TheCodeIsTheDigitsUnderColoursZeroToThreeInColourOrder) {
    struct Case {
        std::vector<int> colours, digits, code;
    };
    for (const Case& c : {Case{{0, 1, 2, 3, 4, 5}, {7, 3, 9, 0, 1, 2}, {7, 3, 9, 0}},
                          Case{{5, 4, 3, 2, 1, 0}, {7, 3, 9, 0, 1, 2}, {2, 1, 0, 9}},
                          Case{{4, 0, 5, 1, 2, 3}, {8, 6, 4, 2, 0, 9}, {6, 2, 0, 9}}})
        EXPECT_EQ(AT_TaskBase_FCMX_QH::Password(c.colours, c.digits), c.code);
}

TEST(QHDoor, EveryShuffleKeepsSixColoursAndSixDifferentDigits) {
    // Draws cycling through every value the shuffle can ask for.
    int tick = 0;
    // The draw stays in 0..n-1 and needs no random source, so a failure repeats exactly. With n =
    // 10, ticks 0 to 4 give 0, 7, 4, 1, 8. The tick is held by reference and runs on across
    // rounds, so the rounds do not all start from the same draw.
    auto draw = [&](int n) { return (tick++ * 7) % n; };
    for (int round = 0; round < 20; ++round) {
        std::vector<int> colours, digits;
        AT_TaskBase_FCMX_QH::Shuffle(draw, true, colours, digits);
        // Copies are sorted because the order of the originals is still needed: the second shuffle
        // works on them and its digits are compared position by position.
        std::vector<int> sortedC = colours, sortedD = digits;
        std::sort(sortedC.begin(), sortedC.end());
        std::sort(sortedD.begin(), sortedD.end());
        EXPECT_EQ(sortedC, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        // Equal values are neighbours once sorted, so finding no equal neighbours proves that all
        // digits differ.
        EXPECT_EQ(std::adjacent_find(sortedD.begin(), sortedD.end()), sortedD.end());
        EXPECT_TRUE(sortedD.front() >= 0 && sortedD.back() <= 9);
        // A shuffle without new digits moves only the marks.
        const std::vector<int> before = digits;
        AT_TaskBase_FCMX_QH::Shuffle(draw, false, colours, digits);
        EXPECT_EQ(digits, before);
    }
}

// Keys 1 to 9 in these rows type themselves, 10 clears, and 11 and 12 delete the last digit.
// Fullness is judged before the key's meaning, so even 10 is ignored after three digits of three.
// In {3, 11, 11, 5} the first delete goes back to position 0, the second stays there, and 5 then
// lands in the first place.
TEST(QHKeypad, KeysFillClearAndDeleteAndNothingCountsOnceFull) {
    using Key = KeypadPanel_QH::Entry::Key;
    struct Case {
        int digits;
        std::vector<int> keys;
        std::vector<int> typed;  // result's first nowPos digits
        Key last;
    };
    for (const Case& c : {
             Case{4, {1, 9, 4, 9}, {1, 9, 4, 9}, Key::Typed},
             Case{4, {1, 9, 10}, {}, Key::Cleared},
             Case{4, {1, 9, 11}, {1}, Key::Deleted},
             Case{4, {12}, {}, Key::Deleted},  // at 0 stays at 0
             Case{3, {2, 2, 2, 5}, {2, 2, 2}, Key::Ignored},
             Case{3, {2, 2, 2, 10}, {2, 2, 2}, Key::Ignored},
             Case{4, {3, 11, 11, 5}, {5}, Key::Typed},
         }) {
        KeypadPanel_QH::Entry e(c.digits);
        Key last = Key::Ignored;
        for (int k : c.keys) last = e.Press(k);
        EXPECT_EQ(last, c.last) << testing::PrintToString(c.keys);
        // Only the first nowPos cells are compared. What a clear or a delete leaves in the cells
        // behind them is not part of the entry.
        EXPECT_EQ(std::vector<int>(e.result.begin(), e.result.begin() + e.nowPos), c.typed)
            << testing::PrintToString(c.keys);
    }
}

// Digits count by place and not by presence: {1, 4, 9, 9} against {1, 9, 4, 9} holds the same
// digits but agrees only at positions 0 and 3, hence 2. An empty entry scores 0 and must not be
// read past its end.
TEST(QHKeypad, JudgingCountsRightPositionsAndEachPanelKeepsItsRow) {
    EXPECT_EQ(KeypadPanel_QH::RightDigits({1, 9, 4, 9}, {1, 9, 4, 9}), 4);
    EXPECT_EQ(KeypadPanel_QH::RightDigits({1, 4, 9, 9}, {1, 9, 4, 9}), 2);
    EXPECT_EQ(KeypadPanel_QH::RightDigits({2, 2, 2}, {2, 2, 2}), 3);
    EXPECT_EQ(KeypadPanel_QH::RightDigits({2, 2, 2}, {}), 0);
    struct Row {
        KeypadSpec spec;
        int digits, fail, again;
        bool highlight;
    };
    // The text ids are paired with their panels here, so giving one panel another's row shows up
    // as a wrong failure or retry text. The door's 3240 and 3239 are also what its scene test
    // expects to read after a wrong code.
    for (const Row& r : {Row{Game0_HXCP::kSpec, 4, 3238, 3237, false},
                         Row{Game2_FCMX::kSpec, 4, 3240, 3239, false},
                         Row{Game3_SMZY::kSpec, 3, 3242, 3241, true}}) {
        EXPECT_EQ(r.spec.digits, r.digits);
        EXPECT_EQ(r.spec.failText, r.fail);
        EXPECT_EQ(r.spec.againText, r.again);
        EXPECT_EQ(r.spec.highlight, r.highlight);
    }
}

TEST(QHFigures, TapsTurnThroughEachListAndCountToDirectionSeven) {
    // Taps from the start of each list to its 7, and a full cycle from 7.
    struct Case {
        int figure, taps;
    };
    for (const Case& c : {Case{0, 4}, Case{1, 4}, Case{2, 6}, Case{3, 5}, Case{4, 4}, Case{5, 5}}) {
        const std::vector<int>& list =
            AT_IssueTask_TYBMX_QH::kUsedNums[static_cast<size_t>(c.figure)];
        // The state is an index into the figure's list, not a direction; the direction is the
        // value found there.
        int state = 0, taps = 0;
        // The loop ends only at the winning direction, so every figure's list has to contain it.
        while (list[static_cast<size_t>(state)] != AT_TaskItem_TYBMX_QH::kWinDirection) {
            state = AT_TaskItem_TYBMX_QH::NextState(state, static_cast<int>(list.size()));
            ++taps;
        }
        EXPECT_EQ(taps, c.taps) << c.figure;
        int cycle = 0;
        // The figure already stands at 7, so the state must move once before the test; a plain
        // while loop would count 0. A list holding 7 twice would come back early and give a cycle
        // shorter than its size.
        do {
            state = AT_TaskItem_TYBMX_QH::NextState(state, static_cast<int>(list.size()));
            ++cycle;
        } while (list[static_cast<size_t>(state)] != AT_TaskItem_TYBMX_QH::kWinDirection);
        EXPECT_EQ(cycle, static_cast<int>(list.size())) << "a full cycle back to 7";
    }
    // Figure 3 goes from 5 straight to 7.
    EXPECT_EQ(AT_IssueTask_TYBMX_QH::kUsedNums[3][5], 7);
    EXPECT_EQ(AT_IssueTask_TYBMX_QH::kUsedNums[3][4], 5);
}

// Eight taps bring the alpha from 1 to about 0.2, where Gone still says no, and the ninth passes
// its limit. The real functions are stepped in floats because repeated rounding could otherwise
// move the end by a tap.
TEST(QHFade, EachPictureTakesNineTapsInFloats) {
    float alpha = 1.0f;
    int taps = 0;
    while (!AT_IssueTask_RGTK_QH::Gone(alpha)) {
        alpha = AT_IssueTask_RGTK_QH::Faded(alpha);
        ++taps;
        if (taps == 8) {
            EXPECT_NEAR(alpha, 0.2f, 1e-5);
        }
    }
    EXPECT_EQ(taps, 9);
}

TEST(QHGas, TheBarDrainsFromPointFourAndFillsWithTaps) {
    using Bar = AT_IssueTask_JB_QH::GasBar;
    struct Case {
        float drainSeconds;
        int taps;
        bool drained, full;
    };
    for (const Case& c :
         {Case{1.9f, 0, false, false}, Case{2.0f, 0, true, false}, Case{0, 6, false, true},
          Case{0, 5, false, false}, Case{1.0f, 8, false, true}, Case{1.0f, 7, false, false}}) {
        Bar bar;
        EXPECT_FLOAT_EQ(bar.fill, 0.4f);
        const bool drained = bar.Drain(c.drainSeconds);
        // Keeps the answer of the last tap only; a row without taps leaves it false.
        bool full = false;
        for (int i = 0; i < c.taps; ++i) full = bar.Tap();
        EXPECT_EQ(drained, c.drained) << c.drainSeconds << " s, " << c.taps << " taps";
        EXPECT_EQ(full, c.full) << c.drainSeconds << " s, " << c.taps << " taps";
    }
}

TEST(QHSignal, ThePointerShowsItsSixPositionsAndTheHintComesAtNineteenSeconds) {
    EXPECT_FLOAT_EQ(AT_IssueTask_HXCP_QH::HintSeconds(), 19);
    EXPECT_TRUE(AT_IssueTask_HXCP_QH::PoseAt(0.5f).machineBubble);
    EXPECT_FALSE(AT_IssueTask_HXCP_QH::PoseAt(1.2f).machineBubble);
    // Each turn has ended 0.5 s after it began, 3.5 s apart from 1 s on.
    const std::vector<float> shown = {-38, 75, 0, -38, 75, -38};
    // The samples fall at 1.5, 5, 8.5, 12, 15.5 and 19 s. The last of them is also the hint's
    // time, so the hint comes just as the sixth position is reached.
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_NEAR(AT_IssueTask_HXCP_QH::PoseAt(1.5f + 3.5f * static_cast<float>(i)).angle,
                    shown[i], 1e-3)
            << i;
    // By 23 s the pointer is back at its rest angle, the same one it has before the first turn.
    EXPECT_NEAR(AT_IssueTask_HXCP_QH::PoseAt(23).angle, -150, 1e-3);
    EXPECT_NEAR(AT_IssueTask_HXCP_QH::PoseAt(0.2f).angle, -150, 1e-3)
        << "at rest before the first turn";
}

}  // namespace

namespace {

// Summed in floats as the picks add up, round by round.
float Sum(const std::vector<int>& conditions, const std::vector<int>& picks) {
    float sum = 0;
    for (size_t r = 0; r < picks.size(); ++r)
        sum += klyyschance::CalculateTheProbability(conditions[r], picks[r]);
    return sum;
}

// In the rows, round r picks either 2r or 2r + 1, and a condition can change which of the two is
// better: round 1 takes 3 under condition 0 but 2 under condition 1. A sum of 0.8 wins with draws
// 1 to 80 and loses with 81.
TEST(QHEquipment, TheBestPicksSumToPointEightToOneAndOneDrawDecides) {
    struct Case {
        std::vector<int> conditions, picks;
        float sum;
        int lastWinningDraw;  // 0: none wins
    };
    for (const Case& c : {
             Case{{0, 0, 0, 0}, {1, 3, 4, 6}, 0.8f, 80},
             Case{{1, 0, 0, 0}, {1, 3, 4, 6}, 0.9f, 90},
             Case{{1, 1, 1, 1}, {1, 2, 5, 7}, 1.0f, 100},
             Case{{0, 0, 0, 0}, {0, 2, 5, 7}, -0.7f, 0},
             Case{{0, 0, 1, 1}, {0, 2, 4, 6}, -0.3f, 0},
         }) {
        const float sum = Sum(c.conditions, c.picks);
        EXPECT_NEAR(sum, c.sum, 1e-5) << testing::PrintToString(c.picks);
        // Draw 1 is the easiest to win, so a sum that fails it has no winning draw at all; this
        // covers the negative sums.
        EXPECT_EQ(klyyschance::Succeeds(sum, 1), c.lastWinningDraw > 0);
        if (c.lastWinningDraw > 0) {
            EXPECT_TRUE(klyyschance::Succeeds(sum, c.lastWinningDraw));
            // At a sum of 1.0 draw 100 still wins, so there is no losing draw above it to try.
            if (c.lastWinningDraw < 100) {
                EXPECT_FALSE(klyyschance::Succeeds(sum, c.lastWinningDraw + 1));
            }
        }
    }
    // A pick or a condition outside the table adds nothing to the sum.
    EXPECT_EQ(klyyschance::CalculateTheProbability(0, 8), 0);
    EXPECT_EQ(klyyschance::CalculateTheProbability(2, 1), 0);
}

}  // namespace
