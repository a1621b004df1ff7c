/*
 * Holds a date as four digits that clicks turn one step at a time, and judges it once. Each click
 * handler works out the next digit, stores it and redraws its wheel. IsGameOver locks the input
 * through isConfirmed_, shuts the opener's box, then completes the task or shows the fail pop-up.
 * SkipGame sets the right digits and goes through the same confirmation, so a skip and a played
 * win end alike.
 */
#include "cities/HYS/TC_Game1_CJBBT_HYS.h"

#include <string>

#include "cities/HYS/AT_IssueTask_CJBBT_HYS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/minigames/PanelLoseFlow.h"

void TC_Game1_CJBBT_HYS::Describe(engine::Fields<TC_Game1_CJBBT_HYS>& f) {
    using T = TC_Game1_CJBBT_HYS;
    f.Base<BaseGamePanel>();
    f.Field("timeSpr", &T::timeSpr);
    f.Field("imaTimeMonthTen", &T::imaTimeMonthTen);
    f.Field("imaTimeMonth", &T::imaTimeMonth);
    f.Field("imaTimeDayTen", &T::imaTimeDayTen);
    f.Field("imaTimeDay", &T::imaTimeDay);
    f.Field("aT_IssueTask_CJBBT_HYS", &T::aT_IssueTask_CJBBT_HYS);
    f.Field("skipBtn", &T::skipBtn);
    f.Field("yesBtn", &T::yesBtn);
    f.Method("Z_ClickMonthTen", &T::Z_ClickMonthTen);
    f.Method("Z_ClickMonth", &T::Z_ClickMonth);
    f.Method("Z_ClickDayTen", &T::Z_ClickDayTen);
    f.Method("Z_ClickDay", &T::Z_ClickDay);
    f.Method("IsGameOver", &T::IsGameOver);
}

// With tens 0, a 9 turns to 1, so a units click never gives month 00. With tens 1, a 7 left over
// from before gives 8, which is over 2, and turns to 0.
int TC_Game1_CJBBT_HYS::NextMonth(int tens, int units) {
    if (tens == 0) return units + 1 > 9 ? 1 : units + 1;
    return units + 1 > 2 ? 0 : units + 1;
}

int TC_Game1_CJBBT_HYS::NextDay(int tens, int units) {
    if (tens == 0) return units + 1 > 9 ? 1 : units + 1;
    // A 7 carried over from tens 2 turns to 0 here, then 0 turns to 1 and 1 back to 0.
    if (tens == 3) return units >= 1 ? 0 : 1;
    return (units + 1) % 10;
}

void TC_Game1_CJBBT_HYS::ShowDigit(const engine::Handle<engine::Image>& wheel, int digit) {
    engine::Image* img = wheel.Get();
    if (!img) return;
    // The click handlers store the digit before drawing it, so with a picture missing the wheel
    // keeps its old image while the confirmation judges the new digit.
    if (digit < 0 || digit >= static_cast<int>(timeSpr.size())) {
        engine::Log::Error("TC_Game1_CJBBT_HYS: 缺少数字图片 " + std::to_string(digit));
        return;
    }
    img->SetSprite(timeSpr[static_cast<size_t>(digit)]);
}

void TC_Game1_CJBBT_HYS::ShowAll() {
    ShowDigit(imaTimeMonthTen, timeMonthTen);
    ShowDigit(imaTimeMonth, timeMonth);
    ShowDigit(imaTimeDayTen, timeDayTen);
    ShowDigit(imaTimeDay, timeDay);
}

void TC_Game1_CJBBT_HYS::Z_ClickMonthTen() {
    if (isConfirmed_) return;
    timeMonthTen = NextMonthTen(timeMonthTen);
    ShowDigit(imaTimeMonthTen, timeMonthTen);
}

void TC_Game1_CJBBT_HYS::Z_ClickMonth() {
    if (isConfirmed_) return;
    timeMonth = NextMonth(timeMonthTen, timeMonth);
    ShowDigit(imaTimeMonth, timeMonth);
}

void TC_Game1_CJBBT_HYS::Z_ClickDayTen() {
    if (isConfirmed_) return;
    timeDayTen = NextDayTen(timeDayTen);
    ShowDigit(imaTimeDayTen, timeDayTen);
}

void TC_Game1_CJBBT_HYS::Z_ClickDay() {
    if (isConfirmed_) return;
    timeDay = NextDay(timeDayTen, timeDay);
    ShowDigit(imaTimeDay, timeDay);
}

TC_Game1_CJBBT_HYS::TC_Game1_CJBBT_HYS() {
    // The skip is the layout's from the start; a closing keeps it.
    skipRules.hideOnClose = false;
}

AT_TaskBase* TC_Game1_CJBBT_HYS::PanelTask() const {
    return aT_IssueTask_CJBBT_HYS.Get();
}

void TC_Game1_CJBBT_HYS::IsGameOver() {
    // One try: a second confirm, or a skip whose ad ends after the confirm,
    // must not end the task twice.
    if (isConfirmed_) return;
    isConfirmed_ = true;
    HideSkip();
    nodesteps::SetShown(yesBtn, false);
    AT_IssueTask_CJBBT_HYS* task = aT_IssueTask_CJBBT_HYS.Get();
    if (!task) {
        engine::Log::Error("TC_Game1_CJBBT_HYS: 没有设置日期任务");
        CloseWindow();
        return;
    }
    if (AT_TaskItem* opener = task->ItemAt(0))
        if (::ElementContent* c = opener->ElementContent()) c->SetBoxState(false);
    // The digits are joined in pairs: 3 * 10 + 1 is day 31 and 0 * 10 + 8 is month 8. An
    // impossible date such as month 18 needs no check of its own, as it just fails to match.
    if (timeDayTen * 10 + timeDay == kDay && timeMonthTen * 10 + timeMonth == kMonth) {
        CloseWindow();
        task->CompleteTask({0, 0, 0});
        return;
    }
    // The window closes and the task fails only in the callback. The task is looked up again
    // there, since it may be gone by then.
    ShowPanelFail(std::string(), TaskSlot(), engine::Guard(this, [this] {
                      CloseWindow();
                      if (AT_IssueTask_CJBBT_HYS* t = aT_IssueTask_CJBBT_HYS.Get())
                          t->TaskManualFail();
                  }));
}

void TC_Game1_CJBBT_HYS::SkipGame() {
    HideSkip();
    nodesteps::SetShown(yesBtn, false);
    // The tens can be a plain 0 only while kMonth is below 10. The day is split instead: 31 / 10
    // is 3 and 31 % 10 is 1.
    timeMonthTen = 0;
    timeMonth = kMonth;
    timeDayTen = kDay / 10;
    timeDay = kDay % 10;
    ShowAll();
    IsGameOver();
}

QV_COMPONENT(TC_Game1_CJBBT_HYS);
