/*
 * Plays the code-breaking panel of slot 1, where four digit wheels are checked against a hidden
 * code with five checks per try. SetUp loads the scene and fixes the code at 1, 2, 3, 4, so that
 * the colours can be worked out by hand. Tests open the panel through the giver and the tablet,
 * turn wheels, confirm, and follow the delayed pop-ups by stepping time. They cover the win, the
 * loss with a retry or with giving up, the skip and the time-out, and check the task's mark and
 * tablet as well as the panel.
 */
#include "cities/LJS/TC_Game1_TXS_LJS.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cities/LJS/AT_IssueTask_TXS_LJS.h"
#include "tests/cities/LJS/LJSCodeFixture.h"

namespace {

using engine::Color;
using ljscode::LJSCodeTest;

const std::string kPanel = "TC_Game1_TXS_LJS/main/";
const Color kWhite = Color::White();
// Green marks a digit in its right place, amber a digit that the code has in another place, and
// red a digit that is not in the code.
const Color kGreen = TC_Game1_TXS_LJS::kColors[0];
const Color kAmber = TC_Game1_TXS_LJS::kColors[1];
const Color kRed = TC_Game1_TXS_LJS::kColors[2];

class CodeBreakerTest : public LJSCodeTest {
protected:
    void SetUp() override {
        LJSCodeTest::SetUp();
        // The label already shows this text before the panel is first opened, so the text has to
        // be set before the scene loads.
        SetTexts({{309, "剩余："}});
        LoadShipped();
        task_ = Get<AT_IssueTask_TXS_LJS>("task_1");
        panel_ = Get<TC_Game1_TXS_LJS>("TC_Game1_TXS_LJS");
        ASSERT_TRUE(task_ && panel_);
        // Overwrites the loaded code. The four digits differ, so a digit has one right place.
        panel_->passWord = {1, 2, 3, 4};
    }
    // The request, then the tablet opens the panel.
    void Open() {
        Tap("task_1/giver_1");
        StepSeconds(0.5);
        ASSERT_TRUE(TapShown("task_1/LJS_MiMaBei"));
        StepSeconds(0.4);
        ASSERT_TRUE(ShownAt(kPanel + "mima_0"));
    }
    // One press turns column k on by one digit; the result is false when the column does not
    // answer.
    bool Turn(int k) { return PressAt(kPanel + "mima_" + std::to_string(k)); }
    // Turns each column on to its digit of `digits`.
    void SetWheels(const std::array<int, 4>& digits) {
        // Wheels turn forwards only, so the distance wraps at 10: from 7 to 2 it is (2 - 7 + 10) %
        // 10 = 5 presses, through 8, 9, 0 and 1.
        for (int k = 0; k < 4; ++k)
            for (int n = (digits[k] - panel_->clickTimes[k] + 10) % 10; n > 0; --n) Turn(k);
    }
    bool Confirm() { return PressAt(kPanel + "btn_Confirm"); }
    std::vector<Color> Colours() {
        std::vector<Color> out;
        // Reads the colour of the digit each column now shows, using its clickTimes as the index;
        // digits out of sight may have another colour.
        for (int k = 0; k < 4; ++k)
            out.push_back(panel_->images[k][panel_->clickTimes[k]]->GetColor());
        return out;
    }
    std::string Label() { return panel_->text_confirm->GetText(); }
    bool SkipShown() { return ShownAt(kPanel + "btn_Skip"); }
    // The first column stands in for all four.
    bool ColumnsTappable() { return panel_->fourImages[0]->RaycastTarget(); }
    // Four wrong confirmations.
    void MissFour() {
        for (int i = 0; i < 4; ++i) {
            // The wheels read 5675, 5676, 5677 and 5678 in turn. None of these digits is in the
            // code 1234, so no check can win.
            SetWheels({5, 6, 7, (i + 5) % 10});
            Confirm();
        }
    }

    AT_IssueTask_TXS_LJS* task_ = nullptr;
    TC_Game1_TXS_LJS* panel_ = nullptr;
};

TEST_F(CodeBreakerTest, TheTabletComesWithTheRequestAndOpensThePanelWithFiveChecks) {
    EXPECT_FALSE(TapShown("task_1/LJS_MiMaBei")) << "no way to the panel before the request";
    EXPECT_EQ(Label(), "剩余：5");
    Open();
    EXPECT_EQ(ShownDigits(panel_->nums), (std::vector<int>{0, 0, 0, 0}));
    for (int k = 0; k < 9; ++k) Turn(2);
    EXPECT_EQ(ShownDigits(panel_->nums), (std::vector<int>{0, 0, 9, 0}));
    Turn(2);
    EXPECT_EQ(ShownDigits(panel_->nums), (std::vector<int>{0, 0, 0, 0})) << "9 turns on to 0";
}

TEST_F(CodeBreakerTest, EachCheckPaintsEveryColumnByItsDigitAgainstTheCode) {
    Open();
    struct Case {
        std::array<int, 4> wheels;
        std::vector<Color> colours;
    };
    int left = 5;
    // With the code 1234, 4291 has 2 in place, 1 and 4 elsewhere and no 9. 1111 shows that repeats
    // are not counted: the three misplaced ones are all amber, although the code holds a single 1.
    for (const Case& c : std::vector<Case>{
             {{4, 2, 9, 1}, {kAmber, kGreen, kRed, kAmber}},
             {{1, 1, 1, 1}, {kGreen, kAmber, kAmber, kAmber}},
             {{5, 0, 4, 3}, {kRed, kRed, kAmber, kAmber}},
         }) {
        SCOPED_TRACE(testing::Message()
                     << c.wheels[0] << c.wheels[1] << c.wheels[2] << c.wheels[3]);
        SetWheels(c.wheels);
        ASSERT_TRUE(Confirm());
        EXPECT_EQ(Colours(), c.colours);
        // left drops before it is printed, so the three checks expect 4, 3 and 2.
        EXPECT_EQ(Label(), "剩余：" + std::to_string(--left));
    }
    EXPECT_FALSE(Success()->IsOpen());
}

TEST_F(CodeBreakerTest, ATurnWhitensItsColumnWhileAnUnturnedOneKeepsItsColourTillTheNextCheck) {
    Open();
    SetWheels({4, 2, 9, 1});
    Confirm();
    Turn(0);
    // The wheel has moved on to 5, so this looks at the hidden 4, which must not keep its amber
    // for the next time it comes round.
    EXPECT_EQ(panel_->images[0][4]->GetColor(), kWhite) << "the digit that was painted";
    EXPECT_EQ(Colours(), (std::vector<Color>{kWhite, kGreen, kRed, kAmber}));
    // The column now shows 6, which is not in the code, so the next check paints it red.
    Turn(0);
    Confirm();
    EXPECT_EQ(Colours(), (std::vector<Color>{kRed, kGreen, kRed, kAmber}));
}

TEST_F(CodeBreakerTest, TheRightCodeOnTheFifthCheckWinsAndCompletesTheTask) {
    Open();
    MissFour();
    EXPECT_EQ(Label(), "剩余：1");
    // Uses the last check for the right code: the count reaches 0 on a win, and that must not also
    // be taken as a loss.
    SetWheels({1, 2, 3, 4});
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(Colours(), (std::vector<Color>(4, kGreen)));
    EXPECT_FALSE(Turn(0)) << "the columns rest";
    EXPECT_FALSE(SkipShown());
    StepSeconds(0.25);
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(0.5);
    EXPECT_FALSE(Failure()->IsOpen()) << "a won fifth check is no loss";
    // Nothing is pressed here: the pop-up closes by itself, and the panel's closing and the task's
    // end follow.
    StepSeconds(3.5);
    EXPECT_FALSE(ShownAt(kPanel + "mima_0")) << "the panel closed";
    EXPECT_FALSE(ShownAt("task_1/LJS_MiMaBei/main/content"));
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(MarkShown(1, "QMark"));
}

TEST_F(CodeBreakerTest, AFifthWrongCheckLosesARetryStartsAgainAndGivingUpFailsTheTask) {
    Open();
    MissFour();
    SetWheels({4, 2, 9, 1});
    Confirm();
    EXPECT_EQ(Label(), "剩余：0");
    // With no checks left a further confirmation is refused, so the count cannot fall below 0.
    EXPECT_FALSE(Confirm());
    EXPECT_FALSE(ColumnsTappable());
    EXPECT_FALSE(ShownAt("task_1/LJS_MiMaBei/main/content")) << "the tablet goes with the try";
    EXPECT_FALSE(SkipShown());
    EXPECT_FALSE(Failure()->IsOpen()) << "the loss shows 0.2 s later";
    StepSeconds(0.25);
    ASSERT_TRUE(Failure()->IsOpen());
    StepSeconds(2.1);
    Failure()->CloseWindw();
    StepSeconds(0.3);
    ASSERT_TRUE(Again()->IsOpen());

    NextAd(engine::AdResult::Completed);
    Again()->Z_Btnclick_ClickAD();
    StepSeconds(0.6);
    EXPECT_EQ(ShownDigits(panel_->nums), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Colours(), (std::vector<Color>(4, kWhite)));
    // This 4 was painted amber by the fifth check and is out of sight now, so the retry has to
    // whiten hidden digits too.
    EXPECT_EQ(panel_->images[0][4]->GetColor(), kWhite) << "every digit is white again";
    EXPECT_EQ(Label(), "剩余：5");
    EXPECT_TRUE(ColumnsTappable());
    EXPECT_TRUE(SkipShown());
    EXPECT_TRUE(ShownAt("task_1/LJS_MiMaBei/main/content"))
        << "a player who closes the panel can come back";
    EXPECT_TRUE(Turn(1));

    ad_->LoadReward();
    StepFrames(2);
    // A retry grants five new checks, so four misses and one more wrong code lose again.
    MissFour();
    SetWheels({4, 2, 9, 1});
    Confirm();
    StepSeconds(2.5);
    Failure()->CloseWindw();
    StepSeconds(0.3);
    // Closing this window without watching an ad gives the try up, and that is what fails the
    // task.
    Again()->Z_BtnClick_CLoseWindow();
    StepSeconds(0.8);  // the pop-up's scale-out, then the panel's
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(MarkShown(1, "WMark"));
    EXPECT_FALSE(ShownAt(kPanel + "mima_0")) << "the panel closed";
}

TEST_F(CodeBreakerTest, TheSkipShowsAtEveryOpeningAndAWatchedAdSetsTheCodeInGreen) {
    Open();
    EXPECT_TRUE(SkipShown());
    panel_->CloseWindow();
    StepSeconds(0.4);
    ASSERT_TRUE(TapShown("task_1/LJS_MiMaBei"));
    // Together with the next wait this brackets the skip's delay: hidden at 0.2 s, shown at 0.4 s.
    // It also shows that the delay starts again at each opening.
    StepSeconds(0.2);
    EXPECT_FALSE(SkipShown()) << "0.35 s after the opening";
    StepSeconds(0.2);
    ASSERT_TRUE(SkipShown());
    // This check paints 7 and 0 red, so the four green columns below must come from the skip and
    // not from the check.
    SetWheels({7, 2, 0, 4});
    Confirm();

    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    StepSeconds(0.3);
    EXPECT_EQ(ShownDigits(panel_->nums), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Colours(), (std::vector<Color>(4, kGreen)));
    EXPECT_FALSE(Confirm());
    EXPECT_FALSE(SkipShown());
    StepSeconds(4);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(MarkShown(1, "QMark"));
}

TEST_F(CodeBreakerTest, ATimeOutTakesPanelTabletAndSkipAwayAndALaterRetryBringsNothingBack) {
    Open();
    MissFour();
    SetWheels({4, 2, 9, 1});
    Confirm();
    StepSeconds(0.25);
    ASSERT_TRUE(Failure()->IsOpen());
    // The time-out arrives while the failure pop-up is open, so the player can still go on from it
    // to the paid retry.
    task_->TaskTimeOut();
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel + "mima_0")) << "the panel closed";
    StepSeconds(2);
    Failure()->CloseWindw();
    StepSeconds(0.3);
    // The ad is watched to its end, and still the retry must not bring back the tablet or the
    // skip, as it does for a running task.
    NextAd(engine::AdResult::Completed);
    Again()->Z_Btnclick_ClickAD();
    StepSeconds(0.6);
    EXPECT_FALSE(ShownAt("task_1/LJS_MiMaBei/main/content"));
    // Read from the button's own node, because SkipShown would be false anyway inside the closed
    // panel.
    EXPECT_FALSE(panel_->skipButton->GetNode()->ActiveSelf());
    EXPECT_TRUE(MarkShown(1, "WMark"));
}

TEST_F(CodeBreakerTest, ATimeOutInsideTheResultDelayShowsNoPopupAndLeavesTheWheelsFresh) {
    struct Case {
        const char* name;
        std::array<int, 4> fifth;
    };
    for (const Case& c :
         {Case{"a right fifth check", {1, 2, 3, 4}}, Case{"a wrong fifth check", {4, 2, 9, 1}}}) {
        SCOPED_TRACE(c.name);
        // Each case needs an untouched task, so the scene is loaded again; the pointers and the
        // fixed code belong to one load and are set anew with it.
        LoadShipped();
        task_ = Get<AT_IssueTask_TXS_LJS>("task_1");
        panel_ = Get<TC_Game1_TXS_LJS>("TC_Game1_TXS_LJS");
        ASSERT_TRUE(task_ && panel_);
        panel_->passWord = {1, 2, 3, 4};
        Open();
        MissFour();
        SetWheels(c.fifth);
        ASSERT_TRUE(Confirm());
        // Lands inside the 0.2 s between a deciding check and its pop-up, so the result is known
        // but not yet shown when the task ends.
        StepSeconds(0.1);
        task_->TaskTimeOut();
        StepSeconds(0.5);
        EXPECT_FALSE(Success()->IsOpen()) << "no success for an ended task";
        EXPECT_FALSE(Failure()->IsOpen()) << "no retry to pay for";
        StepSeconds(3);
        EXPECT_FALSE(Again()->IsOpen());
        // The failed mark is expected in both cases: even a right fifth check does not count once
        // the time-out comes before its pop-up.
        EXPECT_TRUE(MarkShown(1, "WMark"));
        // The wheels and the count are reset although the panel is closed, and no trace of the
        // last check remains.
        EXPECT_EQ(ShownDigits(panel_->nums), (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(Label(), "剩余：5");
        EXPECT_FALSE(ShownAt("task_1/LJS_MiMaBei/main/content"));
        EXPECT_FALSE(panel_->skipButton->GetNode()->ActiveSelf());
    }
}

}  // namespace
