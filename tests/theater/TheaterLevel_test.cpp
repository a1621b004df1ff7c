#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "level/popups/ChallangeFailTC.h"
#include "tests/theater/TheaterRig.h"
#include "theater/TheaterBackHomeTC.h"
#include "theater/TheaterLevelCommonEffectMgr.h"
#include "theater/TheaterStartTC.h"
#include "theater/TheaterSucessTC.h"

namespace {

using theatertest::TheaterTest;
namespace sb = qvtest::scene;

float HandZ(TheaterTimerClock* c) {
    return c->zhizhen->LocalEulerAngles().z;
}

// Degrees a - b, folded into (-180, 180].
float Turn(float a, float b) {
    float d = std::fmod(a - b, 360.f);
    if (d <= -180) d += 360;
    if (d > 180) d -= 360;
    return d;
}

TEST_F(TheaterTest, SetUpOpensTheStartWindowAndItsButtonStartsTheRun) {
    SetTheaterRows(300);
    LoadTheater(3);
    EXPECT_EQ(Level()->coinsNum, 300);
    EXPECT_EQ(Task()->setCount, 3);
    EXPECT_EQ(Bar()->theaterFindItems.size(), 0u);  // useGrids 0: no bar
    EXPECT_FALSE(Bar()->GetNode()->ActiveSelf());
    TheaterStartTC* start = TheaterLevelCommonEffectMgr::Instance()->GetTheaterStartTc();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->_descriptionText->GetText(), "描述");
    EXPECT_FALSE(Clock()->isReduceTimes);
    int started = 0;
    Level()->gameStartAciton.Add(engine::Action::From([&] { ++started; }));
    Start();
    start->CloseWindow();  // a second tap does nothing
    StepSeconds(0.5);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Events().front(), "xiaojuchang_in 101");
}

// Start at 120 s on 1 s frames: the three warnings fire at their thresholds,
// the last number shown is 1s and the task then fails.
TEST_F(TheaterTest, ClockWarnsAndTimesOut) {
    LoadTheater(2);
    Start();
    TheaterTimerClock* clock = Clock();
    std::vector<std::string> shown;
    int redAt = -1, offerAt = -1, soundAt = -1;
    for (int frame = 0; frame < 125 && clock->isReduceTimes; ++frame) {
        StepFrame(1.0);
        shown.push_back(TimeText());
        const int left = static_cast<int>(std::lround(clock->setTime));
        if (redAt < 0 && clock->setAni[0]) redAt = left;
        if (offerAt < 0 && clock->setAni[1]) offerAt = left;
        if (soundAt < 0 && clock->setAni[2]) soundAt = left;
    }
    EXPECT_EQ(redAt, 61);
    EXPECT_EQ(offerAt, 46);
    EXPECT_EQ(soundAt, 16);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "120s");
    EXPECT_EQ(shown.back(), "1s");
    EXPECT_TRUE(Task()->isTaskEnd);
    EXPECT_TRUE(log_.Contains("小剧场任务超时失败"));
    TheaterLevelCommonEffectMgr* pops = TheaterLevelCommonEffectMgr::Instance();
    ASSERT_TRUE(pops->challangeFailTC);
    EXPECT_TRUE(pops->challangeFailTCObj->ActiveInHierarchy());
}

TEST_F(TheaterTest, AddingTimeCountsUpAndTurnsTheHandBack) {
    data_->localSaveStruct.theaterDataAsset.theaterAddTimesCount = 2;
    LoadTheater(2);
    Start();
    while (Clock()->setTime > 30.5f) StepFrame(0.5);
    ASSERT_TRUE(Clock()->setAni[0] && Clock()->setAni[1]);
    StepSeconds(0.5);  // the offer's button is live after its 0.3 s growth
    EXPECT_EQ(Clock()->addTimesCountTxt->GetText(), "x2");
    const float left = Clock()->setTime;
    const float hand = HandZ(Clock());
    Clock()->addTimeButton->Clicked().Invoke();
    EXPECT_FALSE(Clock()->addTimeButton->Interactable());  // off at the tap
    StepFrame(0.5);
    StepFrame(0.5);
    StepFrame(0.01);
    EXPECT_EQ(TimeText(), std::to_string(static_cast<int>(left + 60)) + "s");
    EXPECT_NEAR(Turn(HandZ(Clock()), hand), 180.f, 1.f);
    EXPECT_EQ(data_->localSaveStruct.theaterDataAsset.theaterAddTimesCount, 1);
    EXPECT_EQ(Clock()->setAni, (std::array<bool, 3>{false, false, false}));
    // The warnings come again once their thresholds are crossed again.
    while (Clock()->setTime > 60.5f) StepFrame(0.5);
    EXPECT_TRUE(Clock()->setAni[0]);
    while (Clock()->setTime > 45.5f) StepFrame(0.5);
    StepSeconds(0.5);
    EXPECT_EQ(Clock()->addTimesCountTxt->GetText(), "x1");
}

TEST_F(TheaterTest, TheClockHoldsWhileItsAdPlays) {
    LoadTheater(2);
    Start();
    LoadRewardAd(5);
    while (Clock()->setTime > 45) StepFrame(0.5);
    StepSeconds(0.5);
    ASSERT_TRUE(Clock()->seeADImg->ActiveSelf());
    Clock()->addTimeButton->Clicked().Invoke();
    const float held = Clock()->setTime;
    StepSeconds(2);
    EXPECT_FLOAT_EQ(Clock()->setTime, held);
    StepSeconds(4.5);  // the ad completes and its time is added
    EXPECT_GT(Clock()->setTime, held + 55);
}

// One ending per run: a win stops the clock for good; a later time-out, an
// add-time or a leave does nothing.
TEST_F(TheaterTest, AWinEndsTheRunOnce) {
    SetTheaterRows(250);
    data_->localSaveStruct.PlayerDataAsset.goldCount = 1000;
    LoadTheater(2);
    Start();
    Tap(0);
    Tap(0);  // a found target counts once
    EXPECT_EQ(Task()->nowCount, 1);
    StepSeconds(3);  // its glow ends and it can be tapped again
    Tap(0);
    EXPECT_EQ(Task()->nowCount, 1);
    Tap(1);
    EXPECT_TRUE(Task()->isTaskEnd);
    EXPECT_EQ(data_->localSaveStruct.PlayerDataAsset.goldCount, 1250);
    EXPECT_TRUE(log_.Contains("小剧场任务完成"));
    Clock()->AddTime();
    Task()->TimeOutFail();
    StepSeconds(2);
    EXPECT_FALSE(Clock()->isReduceTimes);
    EXPECT_FALSE(log_.Contains("小剧场任务超时失败"));
    Tap(1);
    EXPECT_EQ(Task()->nowCount, 2);
    // The success window's button, twice: one event, one load.
    TheaterSucessTC* suc = TheaterLevelCommonEffectMgr::Instance()->GetTheaterSucessTc();
    EXPECT_EQ(suc->_coinsText->GetText(), "+250");
    suc->CloseWindow();
    suc->CloseWindow();
    EXPECT_EQ(LoadName(), "HallRoom");
    int wins = 0;
    for (const auto& e : Events()) wins += e == "xiaojuchang_zdtc 101/1";
    EXPECT_EQ(wins, 1);
}

TEST_F(TheaterTest, AnAddTimeUnderWayWhenTheRunEndsNeverRestartsTheCountdown) {
    LoadTheater(1);
    Start();
    Clock()->AddTime();
    StepFrame(0.5);
    Tap(0);  // the win within the add-time's second
    StepSeconds(2);
    EXPECT_FALSE(Clock()->isReduceTimes);
}

TEST_F(TheaterTest, RewardSaturatesAndAMissingRowPaysNothing) {
    SetTheaterRows(500);
    data_->localSaveStruct.PlayerDataAsset.goldCount = std::numeric_limits<int>::max() - 10;
    LoadTheater(1);
    Start();
    Tap(0);
    EXPECT_EQ(data_->localSaveStruct.PlayerDataAsset.goldCount, std::numeric_limits<int>::max());

    CFGMananger::Instance()->CFG()->theaterDataAssset.theaterCFGs.clear();
    LoadTheater(1);
    EXPECT_EQ(Level()->coinsNum, 0);
    EXPECT_TRUE(log_.Contains("小剧场奖励未配置"));
}

TEST_F(TheaterTest, NoTargetsNeverCompletesAndLeavingEndsTheRun) {
    LoadTheater(0);
    Start();
    EXPECT_FALSE(Task()->JudgeTaskIsComplete());
    Clock()->Z_BackHallRoom();
    TheaterBackHomeTC* leave =
        TheaterLevelCommonEffectMgr::Instance()->GetTheaterBackHomelTC_YJTc();
    ASSERT_NE(leave, nullptr);
    EXPECT_TRUE(Clock()->isReduceTimes);  // the clock runs on meanwhile
    leave->BackHome();
    EXPECT_TRUE(Level()->IsRunEnded());
    EXPECT_EQ(LoadName(), "HallRoom");
    EXPECT_EQ(Events().back(), "xiaojuchang_sdtc 101");
}

TEST_F(TheaterTest, TapsAfterTheEndOrWithoutTimeDoNothing) {
    LoadTheater(2);
    Start();
    Clock()->setTime = 0;
    Tap(0);
    EXPECT_EQ(Task()->nowCount, 0);
    Clock()->setTime = 50;
    Task()->TaskEnd();
    Tap(0);
    EXPECT_EQ(Task()->nowCount, 0);
}

// Ten items: the strip widens by three items and scrolls to what is found.
TEST_F(TheaterTest, BarOfTenItemsScrolls) {
    LoadTheater(10, "TheaterLevelSceneManager", sb::Comp("TheaterATTask").Field("useGrids", 10));
    TheaterFindItemBarManager* bar = Bar();
    ASSERT_EQ(bar->theaterFindItems.size(), 10u);
    EXPECT_FLOAT_EQ(bar->content->SizeDelta().x, 306);
    // The strip is also shifted by its growth (the scroll view moves it on
    // from there); seven items or fewer leave it as it is.
    bar->content->SetAnchoredPosition({0, 0});
    bar->SetItemBar(10);
    EXPECT_FLOAT_EQ(bar->content->AnchoredPosition().x, 306);
    bar->content->SetAnchoredPosition({0, 0});
    bar->SetItemBar(7);
    EXPECT_FLOAT_EQ(bar->content->AnchoredPosition().x, 0);
    const std::vector<std::pair<int, float>> cases = {{9, 1.f}, {4, 0.4f}};
    for (auto [index, want] : cases) {
        bar->SetScrollbarValue(index);
        StepSeconds(0.3);
        EXPECT_NEAR(bar->_scrollRect->NormalizedPosition().x, want, 1e-3) << index;
    }
}

}  // namespace
