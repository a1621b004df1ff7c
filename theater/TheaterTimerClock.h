#pragma once

#include <array>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

// The clock of a theater scene: counts the seconds left down from the task's
// time, as a number and a hand that turns once over the starting time, and
// warns three times as time runs low (red background at 61 s, the add-time
// button at 46 s, the countdown sound at 16 s). Under one second it stops and
// fails the task. Once the run has ended it never counts again.
class TheaterTimerClock : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TheaterTimerClock>& f);

    static constexpr int kAddTimeAdType = 14;

    void OnUpdate() override;
    void OnDestroy() override;

    void InitTimerClock(float time, float addTime);
    void StartTimerClock();
    void TaskSucessStopTime();
    bool JudgeHaveTime() const { return setTime > 0; }
    void SetIsSeeAdvState(bool f) { isSeeAding = f; }
    void Z_BackHallRoom();
    void OnClickAdButton();
    void SeeAd();
    void SeeAdCallBack(bool ok);
    void SeeADAddTime();
    void UseAddTimeCard();
    void AddTime();
    void ShowRedBG();
    void ShowAddTimeObj();
    void ResetAni();
    void RotateZhiZhen(float dt);
    void ShowTXT_Time();
    bool IsEnded() const { return isEnded_; }

    engine::Handle<engine::Node> clock;
    engine::Handle<engine::Text> txt_Time;
    engine::Handle<engine::Node> redBg;
    std::vector<engine::Handle<engine::Node>> threeHeadLights;  // [0] normal, [1] warning
    engine::Handle<engine::Node> zhizhen;
    engine::Handle<engine::UiRect> addTimeObj;
    engine::Handle<engine::Node> addTimesImg;
    engine::Handle<engine::Node> seeADImg;
    engine::Handle<engine::Button> addTimeButton;
    engine::Handle<engine::Text> addTimesValueTxt;
    engine::Handle<engine::Text> addTimesCountTxt;
    bool isReduceTimes = false;
    bool isSeeAding = false;
    float setTime = 0;
    float doRedTime = 61;
    float showAddTime = 46;
    float playCountDownAudioTime = 16;
    std::array<bool, 3> setAni{};
    float finisTimes = 0;
    float addTimes = 0;
    engine::Vec3 aaddTimesValueTxtStartPos;
    engine::Tween tween1;
    engine::Tween tween2;
    engine::Tween tween3;

private:
    // Stops counting for good and takes the clock away.
    void StopForGood();
    void Lights(bool warning);
    bool isEnded_ = false;
};
