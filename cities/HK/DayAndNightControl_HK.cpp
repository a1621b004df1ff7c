/*
 * Turns uneven frame times into equal clock steps and clock hours into a day or night state.
 * OnUpdate gathers frame time in pending_ and spends it through Step, which moves nowTime and
 * calls Change when the hour no longer fits dayInfo. Change tells the subscribers and starts the
 * fade; isChanging then blocks further steps until the fade's completion clears it. Nothing moves
 * before SetDayNightChangeState(true), and Init comes first so that state and overlay agree with
 * nowTime.
 */
#include "cities/HK/DayAndNightControl_HK.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Text.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/SceneClock.h"

void DayAndNightControl_HK::Describe(engine::Fields<DayAndNightControl_HK>& f) {
    using T = DayAndNightControl_HK;
    f.Field("nowTime", &T::nowTime);
    f.Field("preFrameAddCount", &T::preFrameAddCount);
    f.Field("dayMorning", &T::dayMorning);
    f.Field("dayNight", &T::dayNight);
    f.Field("isOGUI", &T::isOGUI);
    f.Field("sp_Night", &T::sp_Night);
    f.Field("dayToNightTime", &T::dayToNightTime);
    f.Field("nightToDayTime", &T::nightToDayTime);
    f.Field("overlay", &T::overlay);
    f.Field("txt_Time", &T::txt_Time);
    f.Field("txt_Step", &T::txt_Step);
    f.Method("Z_AddStep", &T::Z_AddStep);
    f.Method("Z_SubStep", &T::Z_SubStep);
}

using DayNightTime = DayAndNightControl_HK::DayNightTime;

void DayAndNightControl_HK::OnCreate() {
    sceneclock::Register(*this, engine::Guard(this, [this](int s) { SetTimeOfDay(s); }));
}

void DayAndNightControl_HK::OnDestroy() {
    sceneclock::Unregister(*this);
}

// Splits seconds into clock parts: 33005 gives hour 9, then 605 left over gives minute 10 and
// second 5.
void DayAndNightControl_HK::GetNowTime(int time) {
    hour = time / 3600;
    minute = (time % 3600) / 60;
    second = time % 60;
}

void DayAndNightControl_HK::Init() {
    GetNowTime(nowTime);
    // Hour 20 still counts as day, so night begins at 21:00:00. If dayMorning or dayNight differ
    // from these bounds, the first step may switch the state again, with a fade.
    dayInfo = hour < kInitMorning || hour > kInitNight ? DayNightTime::Night : DayNightTime::Day;
    if (engine::SpriteRenderer* sr = sp_Night.Get())
        sr->color = dayInfo == DayNightTime::Night ? PXUtils::alpha1Color : PXUtils::alpha0Color;
}

void DayAndNightControl_HK::SetDayNightChangeState(bool isChange) {
    isStartChangeDayNight = isChange;
}

DayNightTime DayAndNightControl_HK::AddOnDayNightChangeEvent(OnDayNightChange callback) {
    onDayNightChange.push_back(std::move(callback));
    return dayInfo;
}

void DayAndNightControl_HK::SetTimeOfDay(int secondsOfDay) {
    // The upper bound itself is allowed: 90000 becomes 86400, and the next step forward wraps it
    // to 0.
    nowTime = std::clamp(secondsOfDay, 0, kSecondsPerDay);
    GetNowTime(nowTime);
}

void DayAndNightControl_HK::OnUpdate() {
    if (isOGUI) {
        preFrameAddCount = std::max(preFrameAddCount, 0);
        RefreshOverlay();
    }
    if (!isStartChangeDayNight || isChanging) {
        // The clock stands still: a fade's time is not made up afterwards.
        pending_ = 0;
        return;
    }
    // A frame of 1/30 s yields two steps. The slack can leave pending_ a hair below zero, which
    // the next frame makes up.
    pending_ += engine::Time::DeltaTime();
    // A hair of slack: frames of exactly 1/60 s must give one step each.
    while (pending_ + 1e-6 >= kStepSeconds && isStartChangeDayNight && !isChanging) {
        pending_ -= kStepSeconds;
        Step();
    }
    // A step in the loop may have started a fade; what is left of this frame is dropped with it.
    if (isChanging) pending_ = 0;
}

void DayAndNightControl_HK::Step() {
    if (!isStartChangeDayNight || isChanging) return;
    // With a count of 10, 86395 gives 86405 and so 0, not 5; exactly 86400 is kept.
    const int sum = nowTime + preFrameAddCount;
    // The overflow is not carried: past midnight the day starts again at 0.
    nowTime = sum > kSecondsPerDay || sum < 0 ? 0 : sum;
    hour = nowTime / 3600;
    minute = (nowTime - hour * 3600) / 60;
    second = nowTime % 60;
    // Both ends are whole hours: with 6 and 20, day lasts from 6:00:00 to 20:59:59. Hour 24 falls
    // outside and counts as night.
    const bool dayHours = hour >= dayMorning && hour <= dayNight;
    if (dayInfo == DayNightTime::Night && dayHours)
        Change(DayNightTime::Day, 0, nightToDayTime);
    else if (dayInfo == DayNightTime::Day && !dayHours)
        Change(DayNightTime::Night, 1, dayToNightTime);
}

void DayAndNightControl_HK::Change(DayNightTime to, float alpha, float seconds) {
    // Both are set before the callbacks run, so a subscriber that reads the state sees the new
    // one, and a Step called from there does nothing.
    isChanging = true;
    dayInfo = to;
    // A subscriber may subscribe another one: the list as it was is told.
    const std::vector<OnDayNightChange> subscribers = onDayNightChange;
    for (const OnDayNightChange& cb : subscribers)
        if (cb) cb(to);
    fade_.Kill();
    auto done = engine::Guard(this, [this] { isChanging = false; });
    if (engine::SpriteRenderer* sr = sp_Night.Get()) {
        fade_ = engine::tween::To(
                    sr, [](engine::SpriteRenderer& s) { return s.color.a; },
                    [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, alpha, seconds)
                    .OnComplete(done);
    } else {
        // Without its overlay the clock still stands still for the fade.
        fade_ = PXUtils::TimeTween(seconds, {}, done).SetTarget(this);
    }
}

void DayAndNightControl_HK::Z_AddStep() {
    preFrameAddCount += 1;
}

void DayAndNightControl_HK::Z_SubStep() {
    // At 0 the clock still steps but stays on the same second.
    preFrameAddCount = std::max(preFrameAddCount - 1, 0);
}

void DayAndNightControl_HK::RefreshOverlay() {
    nodesteps::SetShown(overlay, true);
    // Each part without leading zeros, as 9:5:0.
    if (engine::Text* t = txt_Time.Get())
        t->SetText(std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                   std::to_string(second));
    if (engine::Text* t = txt_Step.Get()) t->SetText(std::to_string(preFrameAddCount));
}

QV_COMPONENT(DayAndNightControl_HK);
