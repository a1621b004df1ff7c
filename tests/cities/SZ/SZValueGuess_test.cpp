/*
 * Plays slot 2's number guess, which runs through panel 2, its giver, and a window with three
 * modules of five digits each. The giver opens the window; a module's confirm compares its digits
 * with the window's value and either wins or flags the guess as too high or too low. The window
 * counts the wrong confirms, and the third loses and offers a retry on the same slot. Closing the
 * window keeps the count, while a retry or InitPanel starts a fresh play. The win, in contrast,
 * locks panel 2 until the souvenir is taken.
 */
#include "cities/SZ/SZ_TC_02_ChooseValuePanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/SZ/SZSteps.h"
#include "cities/SZ/SZ_AT02.h"
#include "cities/SZ/SZ_TC_02.h"
#include "cities/SZ/SZ_TC_02_ChooseValueModule.h"
#include "level/bar/PassCollectItem.h"
#include "tests/cities/SZ/SZSceneFixture.h"

namespace {

using szscene::kPanel2;
using szscene::kValueWindow;

class SZValueGuessTest : public szscene::SZSceneTest {
protected:
    void SetUp() override {
        SZSceneTest::SetUp();
        Visit();
        task_ = TaskAt<SZ_AT02>(2);
        window_ = PanelOf<SZ_TC_02_ChooseValuePanel>("SZ_TC_02_ChooseValuePanel");
        panel_ = PanelOf<SZ_TC_02>("SZ_TC_02");
        ASSERT_TRUE(task_ && window_ && panel_);
        Tap("door_2");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kPanel2)) << "the door opens panel 2 before the task";
    }
    // The giver in panel 2 opens the window (a slot the first time).
    void OpenWindow() {
        // Serves both for the first opening and for coming back after the window was closed, as
        // the giver answers in both cases.
        Tap(kPanel2 + "giver_2");
        StepSeconds(0.5);
        ASSERT_TRUE(window_->IsOpen());
    }
    static std::string ModulePath(int m) { return kValueWindow + "module_" + std::to_string(m); }
    SZ_TC_02_ChooseValueModule* Module(int m) const { return window_->ValueModules.at(m).Get(); }
    // Module m's digits raised from 0 by presses to `digits` (five characters).
    void Enter(int m, const std::string& digits) {
        // Starting from 0 makes the number of presses equal to the digit, so "3" takes three
        // presses. The module must not be confirmed yet, since a locked one takes no press.
        Module(m)->ResetModule({0, 0, 0, 0, 0});
        for (int i = 0; i < 5; ++i)
            PressTimes(ModulePath(m) + "/up_" + std::to_string(i), digits[i] - '0');
    }
    bool Confirm(int m) { return PressAt(ModulePath(m) + "/btn_Confirm"); }
    // Tells a hidden flag, an empty string, from one that is shown without a picture, "?".
    std::string FlagShown(int m) const {
        engine::Image* flag = Module(m)->slowOraddImg.Get();
        if (!flag->GetNode()->ActiveSelf()) return "";
        return flag->GetSprite() ? flag->GetSprite()->Name() : "?";
    }
    bool CloseAnswers() const {
        return panel_->obj_Close->GetComponent<engine::Button>()->IsInteractable();
    }
    PassCollectItem* Slot() const {
        // Finds the bar's item that belongs to this task by its itemBase. The result is null while
        // the task has no slot, so callers check it first.
        for (PassCollectItem* item :
             bar_->GetNode()->GetComponentsInChildren<PassCollectItem>(true))
            if (item->itemBase.Get() == task_) return item;
        return nullptr;
    }

    SZ_AT02* task_ = nullptr;
    SZ_TC_02_ChooseValuePanel* window_ = nullptr;
    SZ_TC_02* panel_ = nullptr;
};

TEST_F(SZValueGuessTest, AGuessIsComparedAsADecimalNumberAndFlaggedHighOrLow) {
    OpenWindow();
    // Replaces the value after the window has opened, so that the guesses below can lie exactly
    // one above and one below it.
    window_->itemVlaue = "12345";
    struct Case {
        std::string guess;
        std::string flag;  // "" for a win
    };
    // 12346 is one too high and 12344 one too low. "02345" reads as 2345, so a leading zero makes
    // the number small and is no error.
    const std::vector<Case> cases = {
        {"12346", "SZ_PianGao"}, {"12344", "SZ_PianDi"}, {"02345", "SZ_PianDi"}};
    for (size_t k = 0; k < cases.size(); ++k) {
        // A fresh play for each case; without it the third wrong guess would lose the game instead
        // of only being flagged.
        window_->InitPanel(*task_);
        Enter(0, cases[k].guess);
        EXPECT_EQ(Module(0)->GetPlayerInputVlaue(), std::stoi(cases[k].guess));
        ASSERT_TRUE(Confirm(0)) << cases[k].guess;
        EXPECT_EQ(FlagShown(0), cases[k].flag) << cases[k].guess;
        EXPECT_TRUE(Module(0)->isGuessCompleted);
        EXPECT_FALSE(ShownAt(ModulePath(0) + "/btn_Confirm")) << "the flag takes its place";
        EXPECT_EQ(window_->PlayCount(), 1);
        EXPECT_FALSE(Success()->IsOpen());
    }
    window_->InitPanel(*task_);
    // Uses the second module, as a win does not depend on the modules being confirmed in order.
    Enter(1, "12345");
    ASSERT_TRUE(Confirm(1));
    EXPECT_EQ(FlagShown(1), "");
    EXPECT_TRUE(Success()->IsOpen()) << "12345 wins on the first confirm";
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(window_->IsOpen());
}

TEST_F(SZValueGuessTest, DigitsWrapAndALockedModuleTakesNoPress) {
    OpenWindow();
    const std::string down = ModulePath(0) + "/down_4";
    ASSERT_TRUE(PressAt(down));
    EXPECT_EQ(Module(0)->values[4], 9) << "down from 0 gives 9";
    // The stored digit and the text on the screen are kept apart, so both are checked after the
    // wrap.
    EXPECT_EQ(Module(0)->valueShowTexs[4]->GetText(), "9");
    PressAt(ModulePath(0) + "/up_4");
    EXPECT_EQ(Module(0)->values[4], 0) << "up from 9 gives 0";
    Confirm(0);
    // The confirm has locked the module. The direct call shows that the change itself is refused,
    // whatever the button does.
    Module(0)->Btn_AddVlaue(0);
    EXPECT_EQ(Module(0)->values[0], 0);
}

TEST_F(SZValueGuessTest, TheThirdWrongConfirmLosesAndARetryResumesTheSlotWithAFreshPlay) {
    OpenWindow();
    PassCollectItem* slot = Slot();
    ASSERT_TRUE(slot);
    // The other tests win with 23468, so 30000 is flagged high and 20000 low.
    Enter(0, "30000");
    Confirm(0);
    Enter(1, "20000");
    Confirm(1);
    EXPECT_EQ(FlagShown(0), "SZ_PianGao");
    EXPECT_EQ(FlagShown(1), "SZ_PianDi");
    StepSeconds(0.5);
    EXPECT_FALSE(Failure()->IsOpen()) << "two wrong confirms only flag";
    // Closing the window and asking again keeps the tries.
    PressAt(kValueWindow + "btn_Close");
    StepSeconds(0.6);
    EXPECT_FALSE(window_->IsOpen());
    OpenWindow();
    // The two wrong confirms still count after the reopening, so closing the window gains no new
    // tries and the next wrong one loses.
    EXPECT_EQ(window_->PlayCount(), 2);
    Enter(2, "99999");
    Confirm(2);
    EXPECT_EQ(CloseFailure(), Text(SZ_AT02::kFailTextID));
    EXPECT_EQ(Again()->txt_StringInfo->GetText(), szsteps::kRetryText);
    // The slot's time stands still while the retry offer is open, and accepting lets it run again.
    EXPECT_TRUE(slot->isPauseTime);
    AnswerAgain(true, 0.8);
    EXPECT_FALSE(slot->isPauseTime) << "the retry offer carries the slot";
    EXPECT_TRUE(window_->IsOpen());
    EXPECT_EQ(window_->PlayCount(), 0);
    for (int m = 0; m < 3; ++m) {
        EXPECT_FALSE(Module(m)->isGuessCompleted) << m;
        EXPECT_EQ(FlagShown(m), "") << m;
    }
    // The retry clears the flags, the locks and the count but not the digits, so the 3 from
    // "30000" is still there.
    EXPECT_EQ(Module(0)->values[0], 3) << "the digits stay";
    EXPECT_FALSE(task_->isTaskEnd);
}

TEST_F(SZValueGuessTest, GivingUpFailsTheTaskAndClosesTheWindow) {
    OpenWindow();
    // Uses up the three tries with a guess that is too low each time.
    for (int m = 0; m < 3; ++m) {
        Enter(m, "11111");
        Confirm(m);
    }
    CloseFailure();
    AnswerAgain(false, 0.8);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(FailReported(2));
    EXPECT_FALSE(window_->IsOpen());
    EXPECT_TRUE(CloseAnswers()) << "a failed task leaves panel 2 free";
}

TEST_F(SZValueGuessTest, AValueThatIsNoNumberMakesEveryConfirmASilentDeadEnd) {
    OpenWindow();
    // The letter makes the value unreadable as a number, so there is nothing to compare a guess
    // with.
    window_->itemVlaue = "23a68";
    Enter(0, "23468");
    Confirm(0);
    EXPECT_TRUE(log_.Contains("字符串有误"));
    // The confirm still locks its module but sets no flag and counts no try, so neither a win nor
    // a loss can come of it.
    EXPECT_TRUE(Module(0)->isGuessCompleted);
    EXPECT_EQ(FlagShown(0), "");
    EXPECT_EQ(window_->PlayCount(), 0);
    EXPECT_FALSE(Success()->IsOpen());
}

TEST_F(SZValueGuessTest, ARefusedAdLeavesTheGameAndAWatchedOneShowsTheSolutionAndWins) {
    OpenWindow();
    const std::string skip = kValueWindow + "btn_Skip";
    NextAd(engine::AdResult::Skipped);
    ASSERT_TRUE(PressAt(skip));
    StepSeconds(0.5);
    EXPECT_TRUE(window_->IsOpen());
    EXPECT_TRUE(ShownAt(skip));
    EXPECT_FALSE(Module(0)->isGuessCompleted);
    EXPECT_FALSE((log_.Contains("看广告成功") || log_.Contains("看广告失败")))
        << "Suzhou's skips log nothing";

    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(skip));
    StepSeconds(0.5);
    for (int m = 0; m < 3; ++m) {
        // The ad fills the same digits into the three modules and locks them, so the player sees
        // the solution behind the success pop-up.
        EXPECT_EQ(Module(m)->values, SZ_TC_02_ChooseValuePanel::SkipDigits()) << m;
        EXPECT_TRUE(Module(m)->isGuessCompleted) << m;
    }
    EXPECT_FALSE(ShownAt(skip));
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.2);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE((log_.Contains("看广告成功") || log_.Contains("看广告失败")));
}

TEST_F(SZValueGuessTest, PanelTwoCannotCloseFromTheWinUntilTheSouvenirIsTaken) {
    OpenWindow();
    Enter(0, "23468");
    Confirm(0);
    // Long enough for the success pop-up, the completion and the window's closing; before that the
    // task has not ended.
    StepSeconds(3.8);
    ASSERT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(window_->IsOpen());
    EXPECT_TRUE(task_->IsTaskCompleted());
    EXPECT_FALSE(task_->CheckingIsCanCloseTC());
    EXPECT_FALSE(CloseAnswers());
    // The close button does not answer now, so the direct call tests the lock within the closing
    // itself.
    panel_->CloseWindow();
    StepSeconds(0.5);
    ASSERT_TRUE(ShownAt(kPanel2)) << "locked between the win and the souvenir";
    // Taking the souvenir is what releases the lock, and the ordinary close button works again
    // after it.
    ASSERT_TRUE(TakeReward(kPanel2 + "giver_2", *task_));
    EXPECT_TRUE(task_->CheckingIsCanCloseTC());
    EXPECT_TRUE(CloseAnswers());
    ASSERT_TRUE(PressAt(kPanel2 + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel2));
}

TEST_F(SZValueGuessTest, ATimeOutClosesTheOpenWindowAndALaterWinCompletesNothing) {
    OpenWindow();
    // The winning digits are entered but not confirmed, so the time-out comes just before what
    // would be a win.
    Enter(0, "23468");
    task_->TaskTimeOut();
    StepSeconds(0.6);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(window_->IsOpen());
    EXPECT_FALSE(task_->IsTaskCompleted());
    // The module's button went away with the window, so its confirm is called directly. The wait
    // after it is longer than the pop-up, so a late completion would show.
    Module(0)->Btn_ClickComfirm();
    StepSeconds(3.5);
    EXPECT_FALSE(Success()->IsOpen());
    EXPECT_FALSE(task_->IsTaskCompleted());
    EXPECT_EQ(FailCount(2), 1);
    // A failed task has no souvenir to wait for, so panel 2 must not stay locked.
    EXPECT_TRUE(CloseAnswers());
}

}  // namespace
