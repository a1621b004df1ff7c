/*
 * Plays the six-plate swap puzzle of slot 8 inside its panel. The panel owns the plates, the
 * selection and the skip, while the task holds the trigger and end state, so most checks look at
 * both. A run goes through Visit, an optional layout by hand, Open and Trigger, and then presses
 * plates or the skip. The tests cover the three ways to the end (a solve by taps, a skip and a
 * time-out) and what each leaves usable.
 */
#include "cities/LJS/TC_Game0_GJT_LJS.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cities/LJS/AT_IssueTask_MDC_LJS.h"
#include "tests/cities/LJS/LJSSwapFixture.h"

namespace {

using engine::AdResult;
using ljsswaps::LJSSwapTest;

const std::string kPanel = "TC_Game0_GJT_LJS";
// Built from kPanel, so it has to stay below it: these strings are initialised in the order they
// are written.
const std::string kMain = kPanel + "/main/";

std::string Plate(int i) {
    return kMain + "plates/pan_" + std::to_string(i);
}

class PlatesTest : public LJSSwapTest {
protected:
    void Visit(std::initializer_list<int> finished = {}, uint64_t seed = 1) {
        Load(finished, seed);
        panel_ = Get<TC_Game0_GJT_LJS>(kPanel);
        task_ = Get<AT_IssueTask_MDC_LJS>("task_8");
        ASSERT_TRUE(panel_ && task_);
    }
    void Open() {
        Tap("LJS_GuanJingTai");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kPanel + "/main"));
    }
    void Trigger() {
        Tap(kMain + "giver_8");
        StepSeconds(0.5);
        ASSERT_TRUE(task_->isTriggerTask);
    }
    // True when at least one of the six plates is interactable, so false means that all are
    // locked.
    bool AnyPlateAnswers() {
        for (int i = 0; i < 6; ++i)
            if (panel_->sixButtons[i]->IsInteractable()) return true;
        return false;
    }
    std::vector<int> Arrangement() {
        return LJSSwapTest::Arrangement(panel_->sixTran, panel_->sixPos);
    }

    TC_Game0_GJT_LJS* panel_ = nullptr;
    AT_IssueTask_MDC_LJS* task_ = nullptr;
};

TEST_F(PlatesTest, PlatesAreDealtOutAndAnswerOnlyFromTheTrigger) {
    Visit();
    // Sorted homes must read 0 to 5; a plate off its homes (-1) or two on the same home would
    // break the sequence.
    std::vector<int> sorted = Arrangement();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Identity(6)) << "every home holds one plate";
    Open();
    EXPECT_FALSE(AnyPlateAnswers()) << "the plates can be looked at, not moved";
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    Trigger();
    EXPECT_TRUE(AnyPlateAnswers());
    EXPECT_TRUE(ShownAt(kMain + "btn_Skip"));
    // The skip comes back at every opening while the plates are unsolved.
    panel_->CloseWindow();
    StepSeconds(0.5);
    Open();
    EXPECT_TRUE(ShownAt(kMain + "btn_Skip"));
}

TEST_F(PlatesTest, AFinishedSlotLeavesThePlatesHomeAndStill) {
    // The first visit, with the slot open, serves to read the homes. They are copied because the
    // second visit loads the scene again and replaces panel_.
    Visit();
    const std::vector<engine::Vec3> home = panel_->sixPos;
    Visit({8});
    for (int i = 0; i < 6; ++i)
        EXPECT_LT((panel_->sixTran[i]->LocalPosition() - home[i]).Length(), 1e-3f) << i;
    Open();
    EXPECT_FALSE(AnyPlateAnswers());
    // A tap on the giver of a finished slot must not start the puzzle again.
    Tap(kMain + "giver_8");
    StepSeconds(0.5);
    EXPECT_FALSE(AnyPlateAnswers());
}

TEST_F(PlatesTest, ASolveByTapsCompletesAtOnceAndLocksThePanelUntilTheSouvenirIsTaken) {
    Visit();
    std::vector<int> at = Identity(6);
    // Leaves the plates one swap from solved: at = 0, 4, 2, 3, 1, 5.
    std::swap(at[1], at[4]);
    Lay(panel_->sixTran, panel_->sixPos, at);
    Open();
    Trigger();
    ASSERT_TRUE(PressAt(Plate(2)));
    // The second press drops the selection, so plate 4 below counts as a first pick and plate 1 as
    // its partner. A plate rests at scale 1.05 and stands at 1.3 while picked.
    ASSERT_TRUE(PressAt(Plate(2)));
    EXPECT_EQ(Arrangement(), at) << "the same plate twice swaps nothing";
    EXPECT_FLOAT_EQ(ScaleOf(panel_->sixTran, 2), 1.05f);
    ASSERT_TRUE(PressAt(Plate(4)));
    EXPECT_FLOAT_EQ(ScaleOf(panel_->sixTran, 4), 1.3f);
    ASSERT_TRUE(PressAt(Plate(1)));
    // No time is stepped after the last press, so the task must end within that press.
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(task_->isTriggerTask);
    EXPECT_FALSE(Success()->IsOpen()) << "a solve by taps shows no pop-up";
    EXPECT_FALSE(AnyPlateAnswers());
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    EXPECT_FALSE(PressAt(kMain + "btn_Close"));
    // Calls the panel directly, past the locked button, to show that the panel itself refuses to
    // close while the souvenir waits.
    panel_->CloseWindow();
    StepSeconds(0.5);
    ASSERT_TRUE(ShownAt(kPanel + "/main")) << "closing would strand the souvenir";
    Tap(kMain + "giver_8");
    StepSeconds(1);
    ASSERT_TRUE(TakeSouvenir(*task_));
    EXPECT_TRUE(task_->isTaskGet);
    EXPECT_TRUE(PressAt(kMain + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel + "/main"));
}

TEST_F(PlatesTest, ASkipPutsThePlatesHomeAndCompletesAfterThePopup) {
    Visit();
    // Fully reversed, so no plate starts at home and the identity found later can come from the
    // skip alone.
    Lay(panel_->sixTran, panel_->sixPos, {5, 4, 3, 2, 1, 0});
    Open();
    Trigger();
    ASSERT_TRUE(PressAt(Plate(0)));  // a raised plate comes down with the skip
    // The ad's outcome is set before the press that asks for the ad.
    NextAd(AdResult::Completed);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    EXPECT_EQ(Arrangement(), Identity(6));
    EXPECT_FLOAT_EQ(ScaleOf(panel_->sixTran, 0), 1.05f);
    EXPECT_FALSE(AnyPlateAnswers());
    // The plates are already home and locked, but the task is still running; a solve by taps, in
    // contrast, ends it at once and shows no pop-up.
    EXPECT_FALSE(task_->isTaskEnd) << "the task completes when the pop-up closes";
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 4));
    EXPECT_FALSE(PressAt(kMain + "btn_Close"));
}

TEST_F(PlatesTest, ATimeOutStopsThePlatesAndTheSkip) {
    Visit();
    Lay(panel_->sixTran, panel_->sixPos, {5, 4, 3, 2, 1, 0});
    Open();
    Trigger();
    ASSERT_TRUE(PressAt(Plate(3)));
    ASSERT_FLOAT_EQ(ScaleOf(panel_->sixTran, 3), 1.3f);
    task_->TaskTimeOut();
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(task_->isTriggerTask);
    EXPECT_FLOAT_EQ(ScaleOf(panel_->sixTran, 3), 1.05f) << "the picked plate comes down";
    EXPECT_FALSE(panel_->alreadyOneOnChecked);
    EXPECT_FALSE(AnyPlateAnswers());
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    // The plates are still unsolved, a state in which reopening normally brings the skip back, so
    // here the ended task must be what keeps it away.
    panel_->CloseWindow();
    StepSeconds(0.5);
    Open();
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
}

}  // namespace
