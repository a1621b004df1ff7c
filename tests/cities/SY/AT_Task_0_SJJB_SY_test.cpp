/*
 * Covers three givers: a race with a bet, a sunbather who is tapped twelve times and an exchange
 * between two speakers. The arrival rule is tested alone through the static FirstArrival. The
 * other tests tap through the loaded scene, where isChatAni marks a giver that is busy and must
 * clear before the next tap is made. SYGiverTest starts each test from an empty save and a fresh
 * load.
 */
#include "cities/SY/AT_Task_0_SJJB_SY.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cities/SY/AT_Task_2_ZZXL_SY.h"
#include "cities/SY/AT_Task_3_HDSC_SY.h"
#include "engine/render/SpriteRenderer.h"
#include "level/chat/ATTriggerChatModel.h"
#include "tests/cities/SY/SYSceneFixture.h"

namespace {

using syscene::SYSceneTest;

TEST(RaceFinish, TheFirstInRacerOrderToArriveThisFrameWins) {
    struct Case {
        std::vector<float> left, speeds;
        int first;
    };
    // A racer arrives when speed times 0.1 s covers what it has left. At speed 2 that is 0.2, so
    // in {1, 0.15, 0.1} racers 1 and 2 both arrive and index 1 wins although racer 2 was nearer.
    // In the last row racer 0 covers 0.2 of 0.3 and racer 1 covers 0.4, which gives 1. -1 stands
    // for no arrival.
    const std::vector<Case> cases = {
        {{1, 1, 1}, {2, 2, 2}, -1},  // nobody within reach of 0.1 s
        {{0.1f, 1, 1}, {2, 2, 2}, 0},
        {{1, 0.15f, 0.1f}, {2, 2, 2}, 1},  // both arrive: the lower index
        {{1, 0.5f, 0.1f}, {2, 2, 2}, 2},
        {{0.3f, 0.3f, 1}, {2, 4, 2}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AT_Task_0_SJJB_SY::FirstArrival(c.left, c.speeds, 0.1f), c.first);
}

class SYGiverTest : public SYSceneTest {
protected:
    void SetUp() override {
        SYSceneTest::SetUp();
        Finished({});
        LoadSY();
    }
};

TEST_F(SYGiverTest, OneBetOnlyAndTheChosenRacerMustArriveFirst) {
    for (bool chosenWins : {true, false}) {
        SCOPED_TRACE(chosenWins);
        // Each pass needs its own load, since a visit takes one bet and the first pass ends the
        // race.
        LoadSY();
        auto* race = Get<AT_Task_0_SJJB_SY>("task_0");
        ASSERT_TRUE(race);
        Tap("giver_0");
        ASSERT_TRUE(race->isTaskTrigger);
        EXPECT_TRUE(ShownAt("SY_Race/race_dragon"));
        StepSeconds(0.5);
        Tap("item_0_1");
        Tap("item_0_2");
        EXPECT_EQ(race->chooseID, 1) << "the other racers cannot be tapped afterwards";
        StepSeconds(3.6);
        // The speeds are replaced only once the race holds its three. Index 1 is the chosen racer,
        // so {2, 4, 2} makes it win and {4, 2, 2} makes racer 0 win.
        ASSERT_EQ(race->speeds.size(), 3u);
        race->speeds = chosenWins ? std::vector<float>{2, 4, 2} : std::vector<float>{4, 2, 2};
        ASSERT_TRUE(StepUntil([&] { return race->isTaskEnd; }, 6));
        // A lost race counts as over too; only the log message tells the two results apart.
        EXPECT_EQ(race->IsTaskOver(), true);
        EXPECT_FALSE(ShownAt("SY_Race/race_dragon"));
        EXPECT_FALSE(ShownAt("SY_Race/race_line"));
        // A lost race fails the slot.
        EXPECT_EQ(log_.Contains("手动使任务失败！"), !chosenWins);
        // Clearing the log keeps one pass's messages out of the next pass's check.
        log_.Clear();
    }
}

TEST_F(SYGiverTest, TheSunbatherSleepsFromTheSecondTapToTheTenthAndTheTwelfthEndsIt) {
    auto* sun = Get<AT_Task_2_ZZXL_SY>("task_2");
    ASSERT_TRUE(sun);
    Tap("giver_2");
    ASSERT_TRUE(sun->isTaskTrigger);
    for (int n = 1; n <= 12; ++n) {
        // Waiting for the current line to finish lets every tap count, so nowCickCount can be
        // compared with n.
        ASSERT_TRUE(StepUntil([&] { return !sun->isChatAni; }, 6)) << n;
        Tap("giver_2");
        EXPECT_EQ(sun->nowCickCount, n);
        // The sleeping sprite is expected for taps 2 to 9; the tenth tap already shows another
        // one.
        EXPECT_EQ(sun->sp_Nvren->sprite == sun->sprite_Sleep, n >= 2 && n < 10) << n;
    }
    ASSERT_TRUE(StepUntil([&] { return sun->isTaskEnd; }, 6));
    Tap("giver_2");
    EXPECT_EQ(sun->nowCickCount, 12) << "no more lines";
}

TEST_F(SYGiverTest, TheExchangeAlternatesBetweenTheTwoSpeakers) {
    auto* talk = Get<AT_Task_3_HDSC_SY>("task_3");
    ASSERT_TRUE(talk);
    const float second = At("amei_chatPos")->Position().x;
    const float giver = At("giver_3/main/chatPos")->Position().x;
    Tap("giver_3");
    std::vector<float> xs;
    for (int n = 0; n <= 3; ++n) {
        // The bubble's x is read shortly after each tap. The giver's first tap gives sample 0 and
        // three more taps give samples 1 to 3, so the loop breaks before a fifth tap.
        StepSeconds(0.1);
        xs.push_back(talk->chatModel->GetNode()->Position().x);
        if (n == 3) break;
        ASSERT_TRUE(StepUntil([&] { return !talk->isChatAni; }, 6)) << n;
        Tap("giver_3");
    }
    // Nearer the second character, the giver, the second, the giver.
    for (int n = 0; n <= 3; ++n)
        EXPECT_EQ(std::abs(xs[n] - second) < std::abs(xs[n] - giver), n % 2 == 0) << n;
    EXPECT_TRUE(StepUntil([&] { return talk->isTaskEnd; }, 6));
}

TEST_F(SYGiverTest, ADialogueGiverRefusedByTheBarTakesTapsAgainAfterTwoPointEightSeconds) {
    auto* sun = Get<AT_Task_2_ZZXL_SY>("task_2");
    for (int slot : {5, 9, 10}) Tap("giver_" + std::to_string(slot));  // the visit's three
    Tap("giver_2");
    EXPECT_FALSE(sun->isTaskTrigger);
    EXPECT_TRUE(log_.Contains("背包满了稍等再来!"));
    // The checks at 2.7 s and 2.9 s bracket the 2.8 s lock with a margin of 0.1 s on each side.
    StepSeconds(2.7);
    EXPECT_TRUE(sun->isChatAni);
    StepSeconds(0.2);
    EXPECT_FALSE(sun->isChatAni);
}

}  // namespace
