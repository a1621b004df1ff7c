// Ningxia's games: the marionette, the fight, the skewer catch, the moon and
// its clouds, the number lock and the six desks.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cities/NX/AT_IssueTask_JMMO_NX.h"
#include "cities/NX/AT_IssueTask_JXYRG_NX.h"
#include "cities/NX/AT_IssueTask_KZYHQ_NX.h"
#include "cities/NX/AT_IssueTask_YGZ_NX.h"
#include "cities/NX/AT_IssueTask_YXLP_NX.h"
#include "cities/NX/AT_IssueTask_ZXSL_NX.h"
#include "cities/NX/TC3_Drop_JXYRG_NX.h"
#include "cities/NX/TC_Game0_ZXSL_Moon_NX.h"
#include "cities/NX/TC_Game0_ZXSL_NX.h"
#include "cities/NX/TC_Game1_YXLP_NX.h"
#include "cities/NX/TC_Game3_JXYRG_NX.h"
#include "cities/NX/TC_Game5_NMB_NX.h"
#include "cities/NX/TC_Game6_JMMO_NX.h"
#include "tests/cities/NX/NXSceneFixture.h"

namespace {

using namespace nxscene;
using Puppet = TC_Game6_JMMO_NX;
using Fight = TC_Game5_NMB_NX;
using Skewer = TC_Game3_JXYRG_NX;

TEST(NXGameRules, TheStringsPoseTheLimbsAndOnlyBlueGreenAndRedWin) {
    struct Case {
        int group, b, g, y, r;
        Puppet::Pose pose;
    };
    // The expected poses follow a bit pattern. Arms are blue + 2 × green, legs are yellow + 2 ×
    // red, and the second group adds 4 to either; green and red are their own bit plus 2 for the
    // second group. For group 1 with blue, green and yellow pulled, arms are 1 + 2 + 4 = 7, green
    // 1 + 2 = 3, legs 1 + 4 = 5 and red 0 + 2 = 2.
    for (const Case& c : std::vector<Case>{{0, 0, 0, 0, 0, {0, 0, 0, 0}},
                                           {0, 1, 0, 0, 0, {1, 0, 0, 0}},
                                           {0, 0, 1, 0, 0, {2, 1, 0, 0}},
                                           {0, 1, 1, 0, 1, {3, 1, 2, 1}},
                                           {0, 0, 0, 1, 1, {0, 0, 3, 1}},
                                           {1, 1, 1, 1, 0, {7, 3, 5, 2}}}) {
        const Puppet::Pose p = Puppet::PoseOf(c.group, c.b, c.g, c.y, c.r);
        EXPECT_EQ(p.arms, c.pose.arms) << c.group << c.b << c.g << c.y << c.r;
        EXPECT_EQ(p.green, c.pose.green);
        EXPECT_EQ(p.legs, c.pose.legs);
        EXPECT_EQ(p.red, c.pose.red);
    }
    using S = std::array<int, Puppet::kStrings>;
    // The first four entries are the blue, green, yellow and red strings of the first group, the
    // last four those of the second. A win needs the exact pattern, so one extra string pulled in
    // either group spoils it.
    EXPECT_TRUE(Puppet::Wins(S{1, 1, 0, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(Puppet::Wins(S{1, 1, 1, 1, 0, 0, 0, 0})) << "yellow pulled";
    EXPECT_FALSE(Puppet::Wins(S{1, 1, 0, 1, 0, 0, 1, 0})) << "a second group's string pulled";
    EXPECT_FALSE(Puppet::Wins(S{1, 0, 0, 1, 0, 0, 0, 0}));
}

TEST(NXGameRules, EachRoundOfTheFightWantsItsStaffAndSun) {
    struct Case {
        int round;
        bool big;
        int sun;
    };
    const std::vector<Case> hits{
        {1, true, 0}, {2, true, 2}, {3, false, 1}, {4, false, 0}, {5, false, 2}};
    for (const Case& c : hits) {
        EXPECT_TRUE(Fight::Hits(c.round, c.big, c.sun)) << c.round;
        EXPECT_FALSE(Fight::Hits(c.round, !c.big, c.sun)) << c.round;
        // The next sun along, wrapping from 2 to 0, stands for a wrong one: round 2 wants sun 2
        // and is tried with sun 0.
        EXPECT_FALSE(Fight::Hits(c.round, c.big, (c.sun + 1) % 3)) << c.round;
    }
    // These reuse the right staff and sun of rounds 1 and 5, so only the round number outside 1 to
    // 5 can make them miss.
    EXPECT_FALSE(Fight::Hits(0, true, 0));
    EXPECT_FALSE(Fight::Hits(6, false, 2));
}

TEST(NXGameRules, TheSkewerKeepsToItsFourLanesAndCatchesInTheBand) {
    struct Case {
        float from, left, right;
    };
    // The lanes lie at -225, -75, 75 and 225. The start at 0 is between two lanes, so the first
    // move is a half step of 75 and later ones are 150. At an outer lane a move outwards stays
    // where it is.
    for (const Case& c : std::vector<Case>{
             {0, -75, 75}, {-75, -225, 75}, {75, -75, 225}, {-225, -225, -75}, {225, 75, 225}}) {
        EXPECT_FLOAT_EQ(Skewer::LaneLeft(c.from), c.left) << c.from;
        EXPECT_FLOAT_EQ(Skewer::LaneRight(c.from), c.right) << c.from;
    }
    // The band is 50 to either side of -480 with both ends left out: -431 and -529 are caught,
    // -430 and -530 are not.
    for (float y : {-431.f, -480.f, -529.f}) EXPECT_TRUE(TC3_Drop_JXYRG_NX::InBand(y)) << y;
    for (float y : {-430.f, -530.f, -300.f, -700.f})
        EXPECT_FALSE(TC3_Drop_JXYRG_NX::InBand(y)) << y;
}

TEST(NXGameRules, TheMoonClearsOnlyWithAllThreeCloudsFarEnoughAndTheDesksWantEachItsOwn) {
    using M = std::array<int, 3>;
    // The clouds need at least 4, 3 and 5 moves, in that order. Extra moves do no harm, but they
    // do not make up for another cloud: 9, 9, 4 fails on the third.
    EXPECT_TRUE(TC_Game0_ZXSL_Moon_NX::Cleared(M{4, 3, 5}));
    EXPECT_TRUE(TC_Game0_ZXSL_Moon_NX::Cleared(M{6, 9, 5}));
    EXPECT_FALSE(TC_Game0_ZXSL_Moon_NX::Cleared(M{3, 3, 5}));
    EXPECT_FALSE(TC_Game0_ZXSL_Moon_NX::Cleared(M{4, 2, 9}));
    EXPECT_FALSE(TC_Game0_ZXSL_Moon_NX::Cleared(M{9, 9, 4}));
    using D = std::array<int, 6>;
    EXPECT_TRUE(AT_IssueTask_KZYHQ_NX::Right(D{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(AT_IssueTask_KZYHQ_NX::Right(D{0, 1, 2, 3, 5, 4}));
}

class NXGamesTest : public NXSceneTest {
protected:
    void SetUp() override {
        NXSceneTest::SetUp();
        LoadOffering(0);
    }
};

// ---- the marionette (slot 3) ------------------------------------------------------------

TEST_F(NXGamesTest, TheMarionetteFollowsItsStringsAndWinsWithYellowUp) {
    auto* panel = PanelOf<Puppet>("TC_Game6_JMMO_NX");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(ShownAt("puppet_3/main/content")) << "the booth waits for the grant";
    Ask(3, 0.5);
    ASSERT_TRUE(ShownAt("puppet_3/main/content"));
    Tap("puppet_3");
    StepSeconds(0.5);
    ASSERT_TRUE(panel->isInOpen);
    auto pull = [&](int s) {
        EXPECT_TRUE(PressAt(kPuppetPanel + "string_" + std::to_string(s))) << s;
        StepSeconds(0.3);
    };
    // Each pull toggles its string, and the shown arms picture is string 0 plus twice string 1.
    // Both pulled give arms_3; letting string 0 go leaves arms_2.
    pull(1);
    pull(0);
    EXPECT_TRUE(ShownAt(kPuppetPanel + "arms_3")) << "both arm strings pulled";
    EXPECT_FALSE(ShownAt(kPuppetPanel + "arms_2"));
    pull(0);
    EXPECT_TRUE(ShownAt(kPuppetPanel + "arms_2"));
    pull(0);
    pull(2);
    // No time passes between these two presses, so the second meets a string in motion. Were it
    // taken, string 3 would be toggled back and its state would read 0.
    PressAt(kPuppetPanel + "string_3");
    PressAt(kPuppetPanel + "string_3");
    StepSeconds(0.3);
    EXPECT_EQ(panel->stateIndex[3], 1) << "a string still moving takes no tap";
    // Blue, green and red are all pulled by now, so yellow is the one thing left that holds back
    // the win; letting it go below completes the pattern.
    EXPECT_FALSE(Success()->IsOpen()) << "yellow pulled blocks the win";
    pull(2);
    StepSeconds(0.3);
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(4);
    EXPECT_FALSE(panel->isInOpen);
    EXPECT_TRUE(TaskAt<AT_IssueTask_JMMO_NX>(3)->isTaskEnd);
}

// ---- the fight (slot 4) --------------------------------------------------------------------

class NXFightTest : public NXGamesTest {
protected:
    // Leaves every fight test with the panel open, the task granted and the game running. The
    // giver stands inside the fight panel, so the outer door has to be opened by its five presses
    // and passed before the task can be asked for.
    void SetUp() override {
        NXGamesTest::SetUp();
        task_ = TaskAt<AT_IssueTask_YGZ_NX>(4);
        fight_ = PanelOf<Fight>("TC_Game5_NMB_NX");
        ASSERT_TRUE(task_ && fight_);
        Tap("door_4");
        StepSeconds(0.8);
        PressTimes(kDoorPanel + "door", 5);
        EXPECT_TRUE(ShownAt(kDoorPanel + "door/opened"));
        ASSERT_TRUE(PressAt(kDoorPanel + "open"));
        StepSeconds(1);
        ASSERT_TRUE(ShownAt(kFightPanel));
        Ask(kFightPanel + "giver_4", 0.3);
        ASSERT_TRUE(task_->isTaskTrigger);
        ASSERT_TRUE(StepUntil([&] { return fight_->isStartGame; }, 10));
    }
    // The staff and the sun set for `round` (the buttons as a player presses them).
    void Set(bool big, int sun) {
        // Each press must bring currentPosIndex nearer to `sun`, or the loops would not end, so
        // `sun` has to be a position the two buttons can reach.
        PressAt(kFightPanel + (big ? "btn_Big" : "btn_Small"));
        while (fight_->currentPosIndex > sun) PressAt(kFightPanel + "btn_Left");
        while (fight_->currentPosIndex < sun) PressAt(kFightPanel + "btn_Right");
    }

    AT_IssueTask_YGZ_NX* task_ = nullptr;
    Fight* fight_ = nullptr;
};

TEST_F(NXFightTest, FiveHitsInTheirRoundsWinAndThePanelWaitsForTheSouvenir) {
    const std::vector<std::pair<bool, int>> rounds{
        {true, 0}, {true, 2}, {false, 1}, {false, 0}, {false, 2}};
    for (int r = 0; r < 5; ++r) {
        // `index` counts rounds from 1 while onlyOne is indexed from 0, so round r + 1 clears
        // onlyOne[r].
        ASSERT_TRUE(StepUntil([&] { return fight_->index == r + 1; }, 8)) << r;
        // There is no separate strike to press: having the right staff and sun set while the round
        // runs is the hit.
        Set(rounds[r].first, rounds[r].second);
        StepSeconds(0.2);
        EXPECT_FALSE(fight_->onlyOne[r]) << "round " << r + 1 << " hit";
    }
    StepSeconds(0.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(ShownAt(kFightPanel + "btn_Close"));
    EXPECT_TRUE(fight_->IsCloseLocked());
    ASSERT_TRUE(TakeReward(kFightPanel + "giver_4", *task_));
    EXPECT_FALSE(fight_->IsCloseLocked());
    EXPECT_TRUE(ShownAt(kFightPanel + "btn_Close"));
}

TEST_F(NXFightTest, ARoundWithoutAHitLosesAndARetryStartsAtRoundOne) {
    ASSERT_TRUE(StepUntil([&] { return fight_->index == 1; }, 8));
    // Round 1 wants the big staff and sun 0, so this setting misses on both counts.
    Set(false, 1);
    ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 7));
    EXPECT_FALSE(fight_->isStartGame);
    EXPECT_EQ(FailureReason(), Text(Fight::kFailText));
    CloseFailureAndAnswer(true);
    ASSERT_TRUE(StepUntil([&] { return fight_->isStartGame; }, 10));
    // The flag is back to true, which means that round 1 can be hit again. The player's staff and
    // sun are not reset with it, so a retry begins from the setting that lost.
    EXPECT_TRUE(fight_->onlyOne[0]);
    EXPECT_FALSE(fight_->isBig) << "the staff stays as it was";
    EXPECT_EQ(fight_->currentPosIndex, 1);
}

TEST_F(NXFightTest, ATimeOutMidFightStopsItClosesThePanelAndALateHitCountsForNothing) {
    ASSERT_TRUE(StepUntil([&] { return fight_->index == 1; }, 8));
    Set(true, 0);
    ASSERT_TRUE(StepUntil([&] { return fight_->index == 2; }, 8));
    task_->TaskTimeOut();
    StepSeconds(0.6);
    EXPECT_FALSE(fight_->isStartGame);
    EXPECT_FALSE(ShownAt(kFightPanel));
    // The index is noted only after the time out has closed the panel; the long wait that follows
    // would show a round timer that went on running.
    const int index = fight_->index;
    StepSeconds(7);
    EXPECT_EQ(fight_->index, index) << "no round follows";
    EXPECT_FALSE(Failure()->IsOpen());
    // Calling the win directly stands for one that arrives after the time out.
    fight_->GameSuc();
    StepSeconds(0.5);
    // This log line tells of a completion that an ended task ignored. Its absence shows that the
    // panel held the win back before it reached the task.
    EXPECT_FALSE(log_.Contains("任务已结束，忽略完成")) << "the late win completes nothing";
    // The one failure counted is the time out itself.
    EXPECT_EQ(FailCount(4), 1);
}

// ---- the skewer catch (slot 5) ------------------------------------------------------------

TEST_F(NXGamesTest, TheSkewerGameHasNoCloseAndThreeLambWinWhileOtherFoodLoses) {
    auto* task = TaskAt<AT_IssueTask_JXYRG_NX>(5);
    auto* panel = PanelOf<Skewer>("TC_Game3_JXYRG_NX");
    ASSERT_TRUE(task && panel);
    Ask(5, 0.5);
    Tap("stall_5");
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt("stall_5/main/content")) << "the stall opens the game once";
    EXPECT_FALSE(ShownAt(kSkewerPanel + "btn_Close"));
    // From 0 the three presses lead to -75, to -225, and then stay at -225, the leftmost lane.
    PressAt(kSkewerPanel + "btn_Left");
    PressAt(kSkewerPanel + "btn_Left");
    PressAt(kSkewerPanel + "btn_Left");
    EXPECT_FLOAT_EQ(At(kSkewerPanel + "skewer")->LocalPosition().x, -225);
    // Catches are reported to the panel directly, so the result does not depend on which food
    // falls or where. Two lamb followed by another food lose, although only one lamb was missing.
    panel->Caught(Skewer::kLamb);
    panel->Caught(Skewer::kLamb);
    panel->Caught(1);
    EXPECT_FALSE(panel->continueGame);
    CloseFailureAndAnswer(true);
    ASSERT_TRUE(StepUntil([&] { return panel->continueGame; }, 8));
    EXPECT_EQ(panel->yangrouganCount, 0);
    EXPECT_FLOAT_EQ(At(kSkewerPanel + "skewer")->LocalPosition().x, 0);
    // The two lamb of the lost attempt are gone, so a win takes three new ones.
    for (int i = 0; i < 3; ++i) panel->Caught(Skewer::kLamb);
    StepSeconds(4);
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(NXGamesTest, ATimeOutStopsTheFoodAndClosesTheSkewerGame) {
    auto* task = TaskAt<AT_IssueTask_JXYRG_NX>(5);
    auto* panel = PanelOf<Skewer>("TC_Game3_JXYRG_NX");
    Ask(5, 0.5);
    Tap("stall_5");
    // The game gets time to get going first, so that the time out interrupts a running game.
    StepSeconds(4);
    task->TaskTimeOut();
    StepSeconds(0.6);
    EXPECT_FALSE(panel->continueGame);
    EXPECT_FALSE(panel->IsOpen());
}

// ---- the moon (slot 6) ---------------------------------------------------------------------

TEST_F(NXGamesTest, TheHoopWakesTheMoonTheCloudsRevealTheBoxAndThePanelWaitsForTheSouvenir) {
    auto* task = TaskAt<AT_IssueTask_ZXSL_NX>(6);
    auto* panel = PanelOf<TC_Game0_ZXSL_NX>("TC_Game0_ZXSL_NX");
    ASSERT_TRUE(task && panel);
    Tap("moon_6");
    StepSeconds(0.6);
    PressAt(kMoonPanel + "moon");
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kClouds)) << "the moon sleeps before the hoop";
    Ask(kMoonPanel + "giver_6", 0.5);
    ASSERT_TRUE(task->isTaskTrigger);
    // The hoop, item 0, lies in the scene and not in the panel, so the panel is closed before it
    // is tapped and opened again afterwards.
    PressAt(kMoonPanel + "btn_Close");
    StepSeconds(0.6);
    ASSERT_TRUE(TapOn(Item(6, 0)));
    Tap("moon_6");
    StepSeconds(0.6);
    EXPECT_EQ(Get<ChatElement>(kMoonPanel + "zixia_6")->chatStr, Text(1628));
    ASSERT_TRUE(PressAt(kMoonPanel + "moon"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMoonPanel + "btn_Close")) << "the panel waits for the clouds";
    // 4, 3 and 5 presses are the smallest numbers of moves that clear the moon, so success is due
    // on the very last press and not before.
    for (auto [cloud, times] : std::vector<std::pair<int, int>>{{0, 4}, {1, 3}, {2, 5}})
        for (int t = 0; t < times; ++t) {
            EXPECT_TRUE(PressAt(kClouds + "cloud_" + std::to_string(cloud)));
            StepSeconds(0.25);
        }
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(4);
    EXPECT_FLOAT_EQ(At(kMoonPanel + "item_6_1")->LocalScale().x, 60);
    EXPECT_TRUE(ShownAt(kMoonPanel + "moonLight"));
    ASSERT_TRUE(TapOn(kMoonPanel + "item_6_1"));
    StepSeconds(0.5);
    EXPECT_TRUE(task->isTaskEnd);
    // The end of the task does not free the panel; the close lock is lifted only once the souvenir
    // is taken.
    EXPECT_TRUE(panel->IsCloseLocked());
    ASSERT_TRUE(TakeReward(kMoonPanel + "giver_6", *task));
    EXPECT_FALSE(panel->IsCloseLocked());
}

// ---- the number lock (slot 7) ---------------------------------------------------------------

TEST_F(NXGamesTest, TheLockOpensAfterTheSecondVoiceAndOnItsCodeOnly) {
    auto* task = TaskAt<AT_IssueTask_YXLP_NX>(7);
    auto* lock = PanelOf<TC_Game1_YXLP_NX>("TC_Game1_YXLP_NX");
    ASSERT_TRUE(task && lock);
    EXPECT_FALSE(BoxOn("lock_7"));
    Ask(7, 0.5);
    // The lock opens up only after two lines in turn: the person's first, then the giver's new
    // request about three seconds later. Tapping it must wait for both.
    StepSeconds(3);
    EXPECT_EQ(Get<ChatElement>("person_7")->chatStr, Text(1616));
    StepSeconds(3.2);
    EXPECT_EQ(task->triggerChatStr, Text(1617));
    ASSERT_TRUE(TapOn("lock_7"));
    StepSeconds(0.6);
    EXPECT_TRUE(ShownAt(kLockPanel + "btn_Skip"));
    auto turn = [&](int w, int times) {
        PressTimes(kLockPanel + "wheel_" + std::to_string(w), times);
    };
    turn(0, 9);
    EXPECT_EQ(lock->nowIndex[0], 9);
    turn(0, 1);
    EXPECT_EQ(lock->nowIndex[0], 0) << "9 turns round to 0";
    // Ten presses are a full turn, so wheel 4 ends where it began. Wheel 0 is left at 0 until the
    // other wheels are set, which shows that four right wheels do not open the lock.
    turn(4, 10);
    turn(3, 3);
    turn(2, 6);
    turn(1, 6);
    EXPECT_FALSE(Success()->IsOpen());
    turn(0, 8);
    StepSeconds(0.4);
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(4);
    EXPECT_TRUE(task->isTaskEnd);
    // The lock's box, off before the voices, is off again once the task has ended.
    EXPECT_FALSE(BoxOn("lock_7"));
    TakeReward(7);
    EXPECT_TRUE(Taken(7));
}

// ---- the six desks (slot 8) -----------------------------------------------------------------

class NXDesksTest : public NXGamesTest {
protected:
    void SetUp() override {
        NXGamesTest::SetUp();
        task_ = TaskAt<AT_IssueTask_KZYHQ_NX>(8);
        ASSERT_TRUE(task_);
        Tap("desks_8");
        StepSeconds(0.6);
        // A desk pressed before the task is granted must not count as a placement, or the later
        // count of six would be one too high.
        PressAt(kDeskPanel + "desk_0");
        EXPECT_EQ(task_->clickCount, 0) << "the desks wait for the grant";
        Ask(kDeskPanel + "giver_8", 0.5);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    void Place(int item, int desk) {
        // An item has to be selected before a desk takes it, so both presses must succeed in this
        // order. A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(TapOn(kDeskPanel + "item_8_" + std::to_string(item))) << item;
        ASSERT_TRUE(PressAt(kDeskPanel + "desk_" + std::to_string(desk))) << desk;
        StepSeconds(0.2);
    }
    AT_IssueTask_KZYHQ_NX* task_ = nullptr;
};

TEST_F(NXDesksTest, EachItemOnItsOwnDeskWinsAndThePanelWaitsForTheSouvenir) {
    ASSERT_TRUE(TapOn(kDeskPanel + "item_8_0"));
    ASSERT_TRUE(TapOn(kDeskPanel + "item_8_1"));
    EXPECT_FALSE(task_->isSelect[0]) << "a second selection drops the first";
    // Item 1 is still selected when the loop starts. Placing item 0 first therefore also relies on
    // a new selection replacing the old one.
    for (int d = 0; d < 6; ++d) Place(d, d);
    EXPECT_TRUE(ShownAt(kDeskPanel + "desk_3/dish_3"));
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_EQ(Get<ChatElement>(kDeskPanel + "host_8")->chatStr, Text(1609));
    EXPECT_FALSE(ShownAt(kDeskPanel + "btn_Close"));
    ASSERT_TRUE(TakeReward(kDeskPanel + "giver_8", *task_));
    EXPECT_TRUE(ShownAt(kDeskPanel + "btn_Close"));
}

TEST_F(NXDesksTest, AWrongDeskFailsOnlyOnceTheSixthIsPlaced) {
    StepSeconds(3.6);
    EXPECT_EQ(Get<ChatElement>(kDeskPanel + "host_8")->chatStr, Text(1607));
    for (int d = 0; d < 4; ++d) Place(d, d);
    // Item 4 on desk 5 is already wrong, but with five items placed nothing is judged yet.
    Place(4, 5);
    EXPECT_FALSE(Failure()->IsOpen());
    ASSERT_TRUE(TapOn(kDeskPanel + "item_8_5"));
    PressAt(kDeskPanel + "desk_5");
    // Desk 5 is taken, so item 5 is refused and the count stays at 5. The item remains selected,
    // and the press on desk 4 below places it without another tap. That leaves the last two items
    // swapped, and the sixth placement triggers the verdict.
    EXPECT_EQ(task_->clickCount, 5) << "a desk takes one item";
    PressAt(kDeskPanel + "desk_4");
    StepSeconds(0.2);
    ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 2));
    EXPECT_EQ(FailureReason(), Text(1608));
    CloseFailure(0, kNoRetry);
    EXPECT_TRUE(FailReported(8));
}

}  // namespace
