/*
 * Plays the bamboo dance, in which poles close and open to a quickening rhythm and the dancer must
 * be out of the lane they catch. The rhythm and the catching rule are tested directly on the pole
 * object, with Init given a callback that records the result. The other tests open the panel
 * through the giver, wait for the poles to start and time button presses against them. A win or a
 * skip by ad completes the task after the success window.
 */
#include "cities/SY/TC_Game_4LJ_SY.h"

#include <gtest/gtest.h>

#include <vector>

#include "cities/SY/AT_Task_4_LJ_Sy.h"
#include "cities/SY/TC_Game_4LJ_PlayerAni_SY.h"
#include "cities/SY/TC_Game_4LJ_ZhuGanAni_SY.h"
#include "tests/cities/SY/SYSceneFixture.h"

namespace {

using syscene::SYSceneTest;

const std::string kMain = "TC_Game_4LJ_SY/main/";

class BambooTest : public SYSceneTest {
protected:
    void SetUp() override {
        SYSceneTest::SetUp();
        // The giver of slot 4 appears only when slot 12's souvenir was taken before the load.
        Finished({12});
        LoadSY();
        task_ = Get<AT_Task_4_LJ_Sy>("task_4");
        poles_ = Get<TC_Game_4LJ_ZhuGanAni_SY>(kMain + "stage");
        dancer_ = Get<TC_Game_4LJ_PlayerAni_SY>(kMain + "stage/player");
        ASSERT_TRUE(task_ && poles_ && dancer_);
    }
    // The giver's tap opens the panel; true once the poles move.
    bool Start() {
        Tap("task_4/giver_4");
        // isCanCLick turns true when the poles start, so times in the tests count from this
        // return.
        return StepUntil([&] { return dancer_->isCanCLick; });
    }
    AT_Task_4_LJ_Sy* task_ = nullptr;
    TC_Game_4LJ_ZhuGanAni_SY* poles_ = nullptr;
    TC_Game_4LJ_PlayerAni_SY* dancer_ = nullptr;
};

TEST_F(BambooTest, TheRhythmQuickensAtFourTwelveTwentyAndTwentyEightAndTheFortiethWins) {
    int wins = 0;
    // The callback hears the end of the game, which lets the test count wins without a dance being
    // played.
    poles_->Init([&](bool win) { wins += win ? 1 : 0; });
    std::vector<float> durations;
    for (int i = 0; i < 40; ++i) durations.push_back(poles_->GetTime());
    for (int i = 0; i < 40; ++i) {
        // The pace depends on how many requests came before. The fortieth, index 39, still returns
        // 0.6 s although it ends the game.
        const float want = i < 4 ? 1.6f : i < 12 ? 1.35f : i < 20 ? 1.1f : i < 28 ? 0.85f : 0.6f;
        EXPECT_NEAR(durations[i], want, 1e-5) << i;
    }
    EXPECT_EQ(wins, 1) << "the fortieth request ends the game won";
    EXPECT_TRUE(poles_->isGameEnd);
    float total = 0;
    // The two poles take turns asking, so every second request belongs to one pole. Indices 0 to
    // 36 give 2 × 1.6 + 4 × 1.35 + 4 × 1.1 + 4 × 0.85 + 5 × 0.6 = 19.4 s.
    for (int i = 0; i < 38; i += 2) total += durations[i];
    EXPECT_NEAR(total, 19.4f, 1e-4) << "nineteen movements of each pole before the win";
}

TEST_F(BambooTest, ShutPolesCatchTheMiddleLaneOpenOnesTheirSide) {
    struct Case {
        int lane, checked;
        bool goesOn;
    };
    // Lanes are -1, 0 and 1 from left to right. A check of 0 means shut poles and catches the
    // middle; -1 or 1 means open poles and catches that side. The dancer is caught exactly when
    // lane and check are equal.
    for (const Case& c : std::vector<Case>{{0, 0, false},
                                           {-1, 0, true},
                                           {1, 0, true},
                                           {-1, -1, false},
                                           {1, -1, true},
                                           {1, 1, false},
                                           {0, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.lane << " checked " << c.checked);
        bool lost = false;
        // A new Init starts the game over, which matters because a caught row leaves it ended.
        poles_->Init([&](bool win) { lost = !win; });
        dancer_->playerPos = c.lane;
        EXPECT_EQ(poles_->JudgeIsContinue(c.checked), c.goesOn);
        EXPECT_EQ(lost, !c.goesOn);
        if (!c.goesOn) {
            // 5 matches no lane, so the false can only come from the game having ended.
            EXPECT_FALSE(poles_->JudgeIsContinue(5)) << "an ended game moves no more";
        }
    }
}

TEST_F(BambooTest, ADancerLeftInTheMiddleIsCaughtWhenThePolesFirstMeet) {
    ASSERT_TRUE(Start());
    EXPECT_FALSE(ShownAt("TC_Game_4LJ_SY/main/btn_Close")) << "no close from the opening on";
    // The first movement lasts 1.6 s, so 1.55 s is just before the poles meet and 1.65 s just
    // after.
    StepSeconds(1.55);
    EXPECT_FALSE(poles_->isGameEnd);
    StepSeconds(0.1);
    EXPECT_TRUE(poles_->isGameEnd);
    EXPECT_TRUE(Failure()->IsOpen());
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
}

TEST_F(BambooTest, JumpsAreNotQueuedAndASideToSideTapStopsInTheMiddle) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(PressAt(kMain + "btn_Right"));
    EXPECT_EQ(dancer_->GetPlayerState(), 1) << "the lane changes as the jump starts";
    PressAt(kMain + "btn_Left");
    EXPECT_EQ(dancer_->GetPlayerState(), 1) << "a tap during the jump is dropped";
    // After 0.4 s the jump is over and a press counts again. From lane 1 it leads to 0, not
    // straight to -1.
    StepSeconds(0.4);
    PressAt(kMain + "btn_Left");
    EXPECT_EQ(dancer_->GetPlayerState(), 0);
}

TEST_F(BambooTest, DancingToTheRhythmWinsAndCompletesTheTask) {
    ASSERT_TRUE(Start());
    // Out of the middle while the poles close, back while they open.
    float phase[20];
    // One entry per movement of a pole. As two requests make one movement, the limits are half
    // those of the requests: 2, 6, 10 and 14.
    for (int p = 0; p < 20; ++p)
        phase[p] = p < 2 ? 1.6f : p < 6 ? 1.35f : p < 10 ? 1.1f : p < 14 ? 0.85f : 0.6f;
    // On even movements the poles close and Left takes the dancer to lane -1; on odd ones they
    // open and Right brings it back to 0. The 0.05 s before the press is taken off the wait after
    // it, so presses keep the same distance from every beat and do not drift.
    for (int p = 0; p < 19 && !poles_->isGameEnd; ++p) {
        StepSeconds(0.05);
        PressAt(kMain + (p % 2 == 0 ? "btn_Left" : "btn_Right"));
        StepSeconds(phase[p] - 0.05);
    }
    StepSeconds(0.1);
    ASSERT_TRUE(poles_->isGameEnd);
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);
    Tap("task_4/giver_4");
    EXPECT_TRUE(task_->isChatAni) << "the giver takes no more taps this visit";
}

TEST_F(BambooTest, ASkipByAdStopsThePolesAndCompletesTheTask) {
    ASSERT_TRUE(Start());
    StepSeconds(0.5);
    // Set before the press, so that the ad opened by the skip button completes.
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    EXPECT_TRUE(log_.Contains("看广告成功，跳过玩法"));
    // Long enough for running poles to have met, which would have caught a dancer still in the
    // middle.
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(Failure()->IsOpen()) << "the stopped poles catch no one";
}

}  // namespace
