// Guangdong's road dodge (slot 5) and flower code with its yachts (slot 6)
// on the shipped scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "cities/GD/AT_Task05_HSH_GD.h"
#include "cities/GD/AT_Task06_XYL_GD.h"
#include "cities/GD/Game4_HHSTC_Car_GD.h"
#include "cities/GD/Game4_HHSTC_GD.h"
#include "cities/GD/Game4_HHSTC_Lu_Step_GD.h"
#include "cities/GD/Game5_XYL_GD.h"
#include "tests/cities/GD/GDSceneFixture.h"

namespace {

using gdscene::GDSceneTest;
constexpr int kRoad = 5;
constexpr int kYachts = 6;

// Opens the road panel by way of the task and the garage tap, then reads the game's state while
// time is stepped.
class GDRoadTest : public GDSceneTest {
protected:
    // Returns null if the task did not start, so callers check the pointer before using it. The
    // run has not begun yet: the countdown goes on after this returns, and tests wait for
    // `isMove`.
    Game4_HHSTC_GD* Open() {
        task_ = Start<AT_Task05_HSH_GD>(kRoad);
        if (!task_) return nullptr;
        Tap("gd_cheku");
        StepSeconds(0.5);
        return Get<Game4_HHSTC_GD>(PanelPath("Game4_HHSTC_GD"));
    }
    static std::string Button(const char* name) {
        return PanelPath("Game4_HHSTC_GD") + "/main/" + name;
    }
    AT_Task05_HSH_GD* task_ = nullptr;
};

TEST_F(GDRoadTest, TheLaneButtonsStopAtTheEdgesAndWaitForTheRun) {
    Game4_HHSTC_GD* road = Open();
    ASSERT_TRUE(road);
    Game4_HHSTC_Car_GD* car = road->car.Get();
    EXPECT_FALSE(PressButton(Button("btn_Left"))) << "still counting down";
    ASSERT_TRUE(StepUntil([&] { return road->isMove; }, 6));
    struct Press {
        const char* button;
        int lane;
    };
    // Lanes run from -1 to 1. The second left press stays at -1 and the third right press stays at
    // 1, yet the button accepts both.
    for (const Press& p : {Press{"btn_Left", -1}, Press{"btn_Left", -1}, Press{"btn_Right", 0},
                           Press{"btn_Right", 1}, Press{"btn_Right", 1}}) {
        ASSERT_TRUE(PressButton(Button(p.button)));
        EXPECT_EQ(car->nowPos, p.lane) << p.button;
    }
    // `nowPos` changes with the press, but the car is given 0.3 s to reach its lane before its x
    // is read.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(car->rect->AnchoredPosition().x, 142);
}

TEST_F(GDRoadTest, TheFifteenthPassWinsAndAClosedPanelHoldsItsRoad) {
    Game4_HHSTC_GD* road = Open();
    ASSERT_TRUE(road);
    ASSERT_TRUE(StepUntil([&] { return road->isMove; }, 6));
    // Obstacles are taken out of the way: only the passes count here.
    for (auto* piece : {road->step.Get(), road->step1.Get()}) piece->obstacles.clear();
    // The panel is closed in mid-run, at 3 passes, and left for 5 s. Tapping the garage again must
    // carry on from 3, since the next wait expects 14 within 20 s.
    ASSERT_TRUE(StepUntil([&] { return road->turn == 3; }, 10));
    ASSERT_TRUE(PressIn("Game4_HHSTC_GD", "btn_Close"));
    StepSeconds(5);
    EXPECT_EQ(road->turn, 3) << "no pass while closed";
    Tap("gd_cheku");
    ASSERT_TRUE(StepUntil([&] { return road->turn == 14; }, 20));
    // Checked at 14 passes, just before the winning one, so a win that comes one pass early fails
    // here.
    EXPECT_FALSE(Success()->IsOpen());
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 3));
    EXPECT_EQ(road->turn, 15);
    EXPECT_TRUE(road->isGameOver);
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(BoxOn("gd_cheku"));
}

TEST_F(GDRoadTest, ACrashOffersARetryThatKeepsTheLaneAndAGiveUpFails) {
    Game4_HHSTC_GD* road = Open();
    ASSERT_TRUE(road);
    ASSERT_TRUE(StepUntil([&] { return road->isMove; }, 6));
    // GameFail is called directly, so the test needs no real collision and does not depend on
    // where the obstacles lie.
    road->GameFail();
    road->GameFail();  // a second crash before the box is ignored
    StepSeconds(0.2);
    EXPECT_FALSE(road->isMove);
    ASSERT_TRUE(Again()->IsOpen());
    EXPECT_FALSE(Failure()->IsOpen()) << "the box comes without a failure pop-up";
    EXPECT_EQ(Again()->txt_StringInfo->GetText(), Text(2110));
    AnswerAgain(true);
    // A retry starts the passes from 0 and runs a new countdown, so `isMove` has to be waited for
    // again before the second crash.
    EXPECT_EQ(road->turn, 0);
    ASSERT_TRUE(StepUntil([&] { return road->isMove; }, 6));
    road->GameFail();
    StepSeconds(0.2);
    AnswerAgain(false);
    // An ASSERT inside a helper only leaves that helper. The wrapper stops the test too, so the
    // checks below do not run after a failed close.
    ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2111, -1, 1));
    EXPECT_TRUE(FailReported(kRoad));
    EXPECT_FALSE(BoxOn("gd_cheku"));
}

// Covers both halves of the task: the panel that shows the flower code, and the yachts in the
// scene that are tapped as the answer.
class GDYachtTest : public GDSceneTest {
protected:
    Game5_XYL_GD* Open() {
        task_ = Start<AT_Task06_XYL_GD>(kYachts);
        if (!task_) return nullptr;
        Tap("gd_chuan");
        StepSeconds(0.5);
        return Get<Game5_XYL_GD>(PanelPath("Game5_XYL_GD"));
    }
    AT_Task06_XYL_GD* task_ = nullptr;
};

TEST_F(GDYachtTest, TheCodeRowsHoldTheKinds8754TimesAndTheirOrderIsTheAnswer) {
    Game5_XYL_GD* panel = Open();
    ASSERT_TRUE(panel);
    std::map<int, int> counts;
    // Only rows 2, 3, 5 and 8 carry the code. Each entry is a kind, and the map starts a kind at 0
    // when it is first seen, so a kind missing from these rows counts as 0.
    for (int r : {2, 3, 5, 8})
        for (int kind : panel->huaResult[r]) ++counts[kind];
    ASSERT_EQ(task_->result.size(), 4u);
    // `result` lists the kinds in tap order and `countArray` how often each must occur. With
    // counts of 8, 7, 5 and 4, the kind found 8 times is tapped first. The counts have to differ,
    // or two orders would fit.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(counts[task_->result[k]], panel->countArray[k]) << k;
    ASSERT_TRUE(PressButton(PanelPath("Game5_XYL_GD") + "/main/nums/num_2"));
    EXPECT_EQ(panel->lastClickNum, 2);
    ASSERT_TRUE(PressIn("Game5_XYL_GD", "btn_Close"));
    StepSeconds(0.5);
    // The yacht's number is the kind's number, so the answer can be used directly to build the
    // node names. The task must end on the fourth tap, with no time stepped.
    for (int yacht : task_->result) {
        Tap("gd_youting_" + std::to_string(yacht));
        EXPECT_FALSE(BoxOn("gd_youting_" + std::to_string(yacht))) << "a yacht takes one tap";
    }
    EXPECT_TRUE(task_->isTaskEnd);
}

TEST_F(GDYachtTest, AWrongOrderOffersARetryThenTheFailure) {
    Game5_XYL_GD* panel = Open();
    ASSERT_TRUE(panel);
    std::vector<int> wrong = task_->result;
    // Swapping the first two keeps the same four yachts in a wrong order: {2, 0, 3, 1} would
    // become {0, 2, 3, 1}. Each yacht is still tapped once, so the order alone is at fault.
    std::swap(wrong[0], wrong[1]);
    for (int yacht : wrong) Tap("gd_youting_" + std::to_string(yacht));
    ASSERT_TRUE(Again()->IsOpen());
    EXPECT_EQ(Again()->txt_StringInfo->GetText(), Text(2102));
    AnswerAgain(true);
    // The earlier taps must be cleared, or the next round would start with four entries already in
    // the list.
    EXPECT_TRUE(task_->clickResult.empty());
    EXPECT_TRUE(BoxOn("gd_youting_0")) << "the yachts come back";
    // The same wrong order is used again, which relies on the retry keeping the answer it had.
    for (int yacht : wrong) Tap("gd_youting_" + std::to_string(yacht));
    AnswerAgain(false);
    ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2101, -1, 1));
    EXPECT_TRUE(FailReported(kYachts));
    EXPECT_FALSE(BoxOn("gd_youting_0"));
    EXPECT_FALSE(BoxOn("gd_chuan"));
}

}  // namespace
