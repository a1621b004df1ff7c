#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/NodeSteps.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_CJBBT_HYS;

// The date picker (gameID 0): four digit wheels, month tens and units, day
// tens and units, to be set to 08/31. One confirmation decides: the right
// date completes the task, any other fails it (empty reason, no retry). The
// item that opened the panel is switched off at the confirmation.
class TC_Game1_CJBBT_HYS : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_CJBBT_HYS>& f);

    TC_Game1_CJBBT_HYS();

    static constexpr int kMonth = 8;
    static constexpr int kDay = 31;

    // The wheels' turns, as pure steps (the next digit shown).
    static int NextMonthTen(int tens) { return tens == 0 ? 1 : 0; }
    // Tens 0: 1..9 round to 1; tens 1: 0..2 round to 0. A units digit over 2
    // left from tens 0 stays on show until this turn.
    static int NextMonth(int tens, int units);
    static int NextDayTen(int tens) { return (tens + 1) % 4; }
    // Tens 0: 1..9 round to 1; tens 1 and 2: 0..9 round to 0; tens 3: 0 and 1.
    static int NextDay(int tens, int units);

    void Z_ClickMonthTen();
    void Z_ClickMonth();
    void Z_ClickDayTen();
    void Z_ClickDay();
    // The confirm button.
    void IsGameOver();
    // The right date set and confirmed.
    void SkipGame() override;
    bool IsConfirmed() const { return isConfirmed_; }

    std::vector<engine::SpritePtr> timeSpr;  // digits 0..9
    engine::Handle<engine::Image> imaTimeMonthTen;
    engine::Handle<engine::Image> imaTimeMonth;
    engine::Handle<engine::Image> imaTimeDayTen;
    engine::Handle<engine::Image> imaTimeDay;
    engine::Handle<AT_IssueTask_CJBBT_HYS> aT_IssueTask_CJBBT_HYS;
    engine::Handle<engine::Button> skipBtn;
    engine::Handle<engine::Button> yesBtn;
    int timeMonthTen = 0;
    int timeMonth = 1;
    int timeDayTen = 0;
    int timeDay = 1;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return nodesteps::NodeOf(skipBtn); }
    // A skip whose ad ends after the confirm must not end the task twice.
    bool CanSkip() const override { return !isConfirmed_; }

private:
    void ShowDigit(const engine::Handle<engine::Image>& wheel, int digit);
    void ShowAll();

    // Set at the one confirmation: wheels, skip and a second confirm rest.
    bool isConfirmed_ = false;
};
