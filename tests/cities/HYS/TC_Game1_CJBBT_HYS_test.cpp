// The date picker: its wheels' turns, and one confirmation that completes
// the task on 08/31 and fails it on any other date.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/HYS/AT_IssueTask_CJBBT_HYS.h"
#include "cities/HYS/TC_Game1_CJBBT_HYS.h"
#include "engine/ui/UiRect.h"
#include "tests/cities/HYS/HYSPanelsFixture.h"

namespace {

using P = TC_Game1_CJBBT_HYS;
const std::string kPanel = "TC_Game1_CJBBT_HYS/main/";

// The digits a month or day shows, and the units digit expected after one turn of the units wheel.
struct TurnCase {
    const char* what;
    int tens, units, next;
};

// The units allowed depend on the tens: 1 to 9 after a 0, since there is no month 00, and 0 to 2
// after a 1. A left-over digit is one that a turn of the tens has put out of range, as when 09
// becomes 19; the next units turn takes it to the lowest digit allowed.
TEST(DatePickerWheels, MonthUnitsFollowTheTens) {
    const std::vector<TurnCase> cases = {
        {"0 runs to 9", 0, 1, 2},           {"09 wraps to 01", 0, 9, 1},
        {"12 wraps to 10", 1, 2, 0},        {"10 to 11", 1, 0, 1},
        {"19 left over gives 10", 1, 9, 0}, {"00 left over gives 01", 0, 0, 1}};
    for (const TurnCase& c : cases) EXPECT_EQ(P::NextMonth(c.tens, c.units), c.next) << c.what;
    EXPECT_EQ(P::NextMonthTen(0), 1);
    EXPECT_EQ(P::NextMonthTen(1), 0);
}

// After a tens digit of 3 only 0 and 1 are allowed, so 31 goes back to 30 and a left-over 35 drops
// to 30 as well. After a 0 the units skip 0, as there is no day 00.
TEST(DatePickerWheels, DayUnitsFollowTheTens) {
    const std::vector<TurnCase> cases = {
        {"09 wraps to 01", 0, 9, 1},        {"19 wraps to 10", 1, 9, 0}, {"25 to 26", 2, 5, 6},
        {"35 left over gives 30", 3, 5, 0}, {"30 gives 31", 3, 0, 1},    {"31 gives 30", 3, 1, 0}};
    for (const TurnCase& c : cases) EXPECT_EQ(P::NextDay(c.tens, c.units), c.next) << c.what;
    // The tens run up to 3 and then return to 0.
    EXPECT_EQ(P::NextDayTen(2), 3);
    EXPECT_EQ(P::NextDayTen(3), 0);
}

class DatePickerTest : public hyspanels::PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        task_ = Get<AT_IssueTask_CJBBT_HYS>(TaskPath(0));
        panel_ = Get<P>("TC_Game1_CJBBT_HYS");
        ASSERT_TRUE(task_ && panel_);
    }
    // The giver is asked first; the tap on the calendar, item 0, then opens the panel, and the
    // wait lets it appear.
    void Open() {
        Ask(TaskGiver(0));
        Tap(TaskItem(0, 0));
        StepSeconds(0.4);
        ASSERT_TRUE(ShownAt(kPanel + "wheel_day"));
    }
    void Turn(const char* wheel, int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(PressAt(kPanel + wheel));
    }
    // The digits the four wheels show, read from their pictures.
    std::vector<int> Shown() {
        // The order is month tens, month units, day tens, day units, so {0, 8, 3, 1} reads as
        // 08/31.
        std::vector<int> out;
        for (const char* w : {"wheel_month_ten", "wheel_month", "wheel_day_ten", "wheel_day"}) {
            auto* img = Get<engine::Image>(kPanel + w);
            // Stays -1 when the picture is missing or matches no digit, so that it cannot pass for
            // a 0.
            int digit = -1;
            for (size_t d = 0; img && d < panel_->timeSpr.size(); ++d)
                if (img->GetSprite() == panel_->timeSpr[d]) digit = static_cast<int>(d);
            out.push_back(digit);
        }
        return out;
    }

    AT_IssueTask_CJBBT_HYS* task_ = nullptr;
    P* panel_ = nullptr;
};

TEST_F(DatePickerTest, TheWheelsShowTheirDigitsAndALeftOverMonthStaysTillItsNextTurn) {
    Open();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 0, 1}));
    // Eight turns take the month from 01 to 09. The tens wheel then changes its own digit only,
    // which leaves 19.
    Turn("wheel_month", 8);
    Turn("wheel_month_ten", 1);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 9, 0, 1})) << "month 19 is shown as it stands";
    Turn("wheel_month", 1);
    // The day goes from 01 to 05, and three turns of the tens make it 35; the last turn below must
    // drop it to 30.
    Turn("wheel_day", 4);
    Turn("wheel_day_ten", 3);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 0, 3, 5}));
    Turn("wheel_day", 1);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 0, 3, 0}));
}

TEST_F(DatePickerTest, AugustTheThirtyFirstCompletesTheTaskOnce) {
    Open();
    // From 01/01, seven turns of the month units give 08 and three turns of the day tens give 31.
    Turn("wheel_month", 7);
    Turn("wheel_day_ten", 3);
    ASSERT_EQ(Shown(), (std::vector<int>{0, 8, 3, 1}));
    ASSERT_TRUE(PressAt(kPanel + "btn_Yes"));
    EXPECT_FALSE(PressAt(kPanel + "btn_Yes")) << "one confirmation";
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel + "wheel_day")) << "the panel closed";
    EXPECT_FALSE(Failure()->IsOpen());
    EXPECT_FALSE(BoxOn(TaskItem(0, 0))) << "the calendar opens the panel no more";
    ExpectEndedOnce(task_, true);
}

// The turns of each wheel, counted from 01/01, the date the panel opens on.
struct WrongDate {
    const char* what;
    int monthTurns, monthTenTurns, dayTurns, dayTenTurns;
};

class DatePickerWrongTest : public DatePickerTest,
                            public ::testing::WithParamInterface<WrongDate> {};

TEST_P(DatePickerWrongTest, AnyOtherDateFailsTheTaskWithAnEmptyReason) {
    const WrongDate& c = GetParam();
    Open();
    Turn("wheel_month", c.monthTurns);
    Turn("wheel_month_ten", c.monthTenTurns);
    // The units are turned before the tens, because the tens limit which units can follow. For the
    // 35th the day goes 01, 05, 35. With the tens first it would be 31, and four units turns would
    // run 30, 31, 30, 31 and end on the right date.
    Turn("wheel_day", c.dayTurns);
    Turn("wheel_day_ten", c.dayTenTurns);
    ASSERT_TRUE(PressAt(kPanel + "btn_Yes"));
    StepSeconds(0.5);
    ASSERT_TRUE(Failure()->IsOpen());
    EXPECT_EQ(Failure()->txt_reason ? Failure()->txt_reason->GetText() : "?", "");
    const std::vector<int> shown = Shown();
    // The wheel still accepts the press; it is the digits that must not change.
    Turn("wheel_day", 1);
    EXPECT_EQ(Shown(), shown) << "the wheels rest once confirmed";
    EXPECT_FALSE(BoxOn(TaskItem(0, 0)));
    CloseFailure(0, kNoRetry);
    StepSeconds(0.4);
    EXPECT_FALSE(ShownAt(kPanel + "wheel_day")) << "the panel closed";
    ExpectEndedOnce(task_, false);
}

// The cases give 08/35, 18/31 and 01/01. The first two have the right units in the month and
// differ from 08/31 in one digit each.
INSTANTIATE_TEST_SUITE_P(Dates, DatePickerWrongTest,
                         ::testing::Values(WrongDate{"the35thOfAugust", 7, 0, 4, 3},
                                           WrongDate{"the31stOfMonth18", 7, 1, 0, 3},
                                           WrongDate{"untouched", 0, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<WrongDate>& info) {
                             return std::string(info.param.what);
                         });

TEST_F(DatePickerTest, AWatchedSkipSetsTheDateAndWinsARefusedOneChangesNothing) {
    Open();
    LoadRewardAd(0.2);
    // The failed ad comes first, while the wheels still show 01/01, so that a change made without
    // a watched ad would be seen.
    NextAd(engine::AdResult::Failed);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    StepSeconds(0.5);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 0, 1}));
    EXPECT_FALSE(task_->isTaskEnd);

    LoadRewardAd(0.2);
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    StepSeconds(0.5);
    // The skip sets the wheels itself. They are read before the further wait, after which the
    // panel must be closed.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 8, 3, 1}));
    StepSeconds(0.3);
    EXPECT_FALSE(ShownAt(kPanel + "wheel_day"));
    ExpectEndedOnce(task_, true);
}

// What a panel shows sits within its frame: past the date picker's right
// edge its "日" label would be cut off by the screen.
TEST_F(DatePickerTest, EveryPanelKeepsItsPartsWithinItsFrame) {
    for (const char* panel :
         {"TC_Game1_CJBBT_HYS", "TC_Game2_TSGHM_HYS", "TC_Game3_YJSXD_HYS", "TC_Game4_TBE_HYS"}) {
        engine::Node* main = At(std::string(panel) + "/main");
        auto* frame = main ? main->GetComponent<engine::UiRect>() : nullptr;
        ASSERT_TRUE(frame) << panel;
        const auto f = frame->WorldCorners();  // bottom left first, top right third
        // Only direct children of the panel's main node are measured, not the nodes below them.
        for (int i = 0; i < main->ChildCount(); ++i) {
            engine::Node* part = main->GetChild(i);
            auto* rect = part->GetComponent<engine::UiRect>();
            // A child without a rectangle has no corners to compare.
            if (!rect) continue;
            const auto c = rect->WorldCorners();
            // Allows for rounding in the world coordinates, so that a part flush with the frame's
            // edge passes.
            constexpr float kSlack = 0.001f;
            EXPECT_TRUE(c[0].x >= f[0].x - kSlack && c[0].y >= f[0].y - kSlack &&
                        c[2].x <= f[2].x + kSlack && c[2].y <= f[2].y + kSlack)
                << panel << "/main/" << part->Name();
        }
    }
}

}  // namespace
