/*
 * Plays the windows panel through the loaded scene: the giver arms it, windows are tapped in the
 * panel's order, and a wrong window, a watched ad or a time-out ends the task in other ways. Each
 * test reads the outcome from three objects that must agree: the panel (armed, complete, tap
 * count), its task (ended, souvenir taken) and the city view behind it (the shutter reveal). Slot
 * 6 has to be unfinished at load, since the set-up relies on the hall needing two taps.
 */
#include "cities/EMS/TC_Game0_XinJinJieZhi_EMS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/EMS/AT_IssueTask_XJJZ_EMS.h"
#include "cities/EMS/Game_EMS.h"
#include "tests/cities/EMS/EmsPanelsFixture.h"

namespace {

using emspanels::EmsPanelsTest;

const std::string kPanel = "TC_Game0_XinJinJieZhi_EMS";
const std::string kMain = kPanel + "/main/";
const std::string kGiver = kMain + "giver_6";
constexpr int kSlot = 6;

class WindowsTest : public EmsPanelsTest {
protected:
    void SetUp() override {
        EmsPanelsTest::SetUp();
        Finished({});
        LoadEMS();
        panel_ = Get<TC_Game0_XinJinJieZhi_EMS>(kPanel);
        task_ = Get<AT_IssueTask_XJJZ_EMS>("task_6");
        game_ = Get<Game_EMS>("Game_EMS");
        ASSERT_TRUE(panel_ && task_ && game_);
        // The hall's shutters open, then its panel.
        Tap("Game_EMS/EMS_JingGe");
        Tap("Game_EMS/EMS_JingGe");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kMain));
    }
    // Tapping the giver sets isOpenTask, and until then window taps are not counted. The half
    // second lets the tap take effect before the flag is read.
    void Arm() {
        Tap(kGiver);
        StepSeconds(0.5);
        ASSERT_TRUE(panel_->isOpenTask);
    }
    bool Window(int i) { return PressAt(kMain + "windows/window_" + std::to_string(i)); }
    // Gone means that neither look is shown. Checking only the shut look would not do, because it
    // is already hidden once the hall has been opened.
    bool RevealGone() {
        return !ShownAt("Game_EMS/EMS_Chuang_Guan") && !ShownAt("Game_EMS/EMS_Chuang_Kai");
    }

    TC_Game0_XinJinJieZhi_EMS* panel_ = nullptr;
    AT_IssueTask_XJJZ_EMS* task_ = nullptr;
    Game_EMS* game_ = nullptr;
};

TEST_F(WindowsTest, TheWholeOrderCompletesTheTaskClearsTheRevealAndLocksTheCloseUntilTheReward) {
    // Window 2 is the right first window, so a count still at 0 shows that the panel is unarmed,
    // not that the tap was wrong.
    ASSERT_TRUE(Window(2));
    EXPECT_EQ(panel_->totalTimes, 0) << "an unarmed panel counts no taps";
    Arm();
    ASSERT_TRUE(ShownAt("Game_EMS/EMS_Chuang_Kai"));
    // The order is read from the panel itself, so this test holds for whatever sequence the panel
    // carries.
    for (int i : panel_->sequences) ASSERT_TRUE(Window(i));
    StepSeconds(0.5);
    EXPECT_TRUE(panel_->isCompleteTask);
    EXPECT_FALSE(panel_->isOpenTask);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(FailReported(kSlot));
    EXPECT_TRUE(RevealGone());
    EXPECT_FALSE(Success()->IsOpen()) << "the windows show no success pop-up";
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(ShownAt(kMain + "texts/text_" + std::to_string(k))) << k;

    // The result of the press is ignored on purpose: what matters is that the panel is still shown
    // half a second later.
    PressAt(kMain + "btn_Close");
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kMain)) << "locked between the success and the souvenir";
    TakeReward(kGiver, "souvenir_6");
    ASSERT_TRUE(task_->isTaskGet);
    ASSERT_TRUE(PressAt(kMain + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain));
}

TEST_F(WindowsTest, AWrongThirdTapFailsTheTaskAtOnceAndStopsEveryTextEffect) {
    Arm();
    ASSERT_TRUE(Window(2));
    ASSERT_TRUE(Window(0));
    StepSeconds(0.05);       // the second text is still growing
    ASSERT_TRUE(Window(1));  // the third window to tap is 5
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(FailReported(kSlot));
    EXPECT_FALSE(panel_->isOpenTask);
    EXPECT_FALSE(panel_->isCompleteTask);
    // No time is stepped after the wrong tap, so a scale of 1 means the failure itself brought
    // both texts to full size. An effect left running would still be below it 0.05 s after its
    // start.
    for (int k = 0; k < 2; ++k) {
        engine::Node* effect = At(kMain + "texts/text_" + std::to_string(k));
        ASSERT_TRUE(effect);
        EXPECT_FLOAT_EQ(effect->LocalScale().x, 1.0f) << k;
    }
    StepSeconds(0.5);
    EXPECT_FALSE(Failure()->IsOpen()) << "no pop-up on a wrong window";
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    EXPECT_TRUE(ShownAt("Game_EMS/EMS_Chuang_Kai")) << "the reveal stays as it was";
    // Window 5 would have been the right third tap, so a count that stays at 2 shows that the
    // failure has disarmed the panel.
    Window(5);
    EXPECT_EQ(panel_->totalTimes, 2) << "a failed panel counts no more taps";
    ASSERT_TRUE(PressAt(kMain + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain)) << "a failure does not lock the panel";
}

TEST_F(WindowsTest, AWatchedSkipCompletesLikeAPlayedOrderAndAFailedOneChangesNothing) {
    Arm();
    ASSERT_TRUE(Window(2));
    StepSeconds(0.5);
    // The ad's result has to be queued before the button is pressed. A skipped ad leaves the one
    // counted tap and the armed state as they were, so the same button can be tried again below.
    NextAd(engine::AdResult::Skipped);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    StepSeconds(1);
    EXPECT_TRUE(panel_->isOpenTask);
    EXPECT_EQ(panel_->totalTimes, 1);
    EXPECT_FALSE(task_->isTaskEnd);

    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return panel_->isCompleteTask; }, 2));
    EXPECT_TRUE(log_.Contains("看广告成功，跳过玩法"));
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(FailReported(kSlot));
    EXPECT_TRUE(RevealGone());
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    EXPECT_TRUE(panel_->IsCloseLocked());
}

TEST_F(WindowsTest, ASkipLeftShownByATimeOutPlaysNoAd) {
    Arm();
    ASSERT_TRUE(Window(2));
    StepSeconds(0.5);
    ASSERT_TRUE(ShownAt(kMain + "btn_Skip"));
    task_->TaskTimeOut();
    // The count is taken after the time-out and compared after the press, so an ad shown in
    // between would raise it. A completed ad is queued as well: if one did play, the panel would
    // complete and the test would fail.
    const int ads = AdsShown();
    NextAd(engine::AdResult::Completed);
    PressAt(kMain + "btn_Skip");
    StepSeconds(3);
    EXPECT_EQ(AdsShown(), ads);
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    EXPECT_FALSE(panel_->isCompleteTask);
    EXPECT_FALSE(RevealGone()) << "a timed-out task leaves the reveal";
}

}  // namespace
