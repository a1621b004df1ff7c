#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

// Hong Kong's scene clock: seconds of the scene's day that run on by a step
// every 1/60 s of game time (one frame at 60 fps). Day is the hours
// dayMorning to dayNight; at each change the subscribers are told first, then
// the night overlay fades in or out, and the clock stands still until the
// fade ends. While it lives it is the scene clock a script sets
// (sceneclock::SetTimeOfDay).
class DayAndNightControl_HK : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DayAndNightControl_HK>& f);

    enum class DayNightTime { Day = 0, Night = 1 };
    using OnDayNightChange = std::function<void(DayNightTime)>;
    struct Reading {
        int hour = 0;
        int minute = 0;
        int second = 0;
        bool operator==(const Reading&) const = default;
    };

    static constexpr int kSecondsPerDay = 86400;
    static constexpr double kStepSeconds = 1.0 / 60;
    // Init's bounds, fixed whatever dayMorning and dayNight hold.
    static constexpr int kInitMorning = 6;
    static constexpr int kInitNight = 20;

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    // The reading and the state from nowTime, the overlay's colour at once;
    // no subscriber is told.
    void Init();
    void SetDayNightChangeState(bool isChange);
    // Appends `callback` and answers the state now, for the subscriber to
    // apply at once. There is no removal: a subscriber guards itself.
    DayNightTime AddOnDayNightChangeEvent(OnDayNightChange callback);
    Reading GetNowTime() const { return {hour, minute, second}; }
    // The reading from `time`, without touching nowTime or the state.
    void GetNowTime(int time);
    // One step of the clock: nothing while stopped or fading.
    void Step();
    // The scene clock set: nowTime and the reading; the next step acts on it.
    void SetTimeOfDay(int secondsOfDay);

    // The debug overlay's buttons.
    void Z_AddStep();
    void Z_SubStep();

    int nowTime = 0;  // 0..86400; 86400 reads 24:00:00 for one step
    int hour = 0;
    int minute = 0;
    int second = 0;
    int preFrameAddCount = 1;  // never below 0 while the overlay runs
    int dayMorning = 6;
    int dayNight = 20;
    DayNightTime dayInfo = DayNightTime::Day;
    bool isOGUI = true;
    engine::Handle<engine::SpriteRenderer> sp_Night;
    float dayToNightTime = 1;
    float nightToDayTime = 1;
    bool isStartChangeDayNight = false;
    bool isChanging = false;
    std::vector<OnDayNightChange> onDayNightChange;

    // The debug overlay: its root and its two labels (the clock, the step).
    engine::Handle<engine::Node> overlay;
    engine::Handle<engine::Text> txt_Time;
    engine::Handle<engine::Text> txt_Step;

private:
    void Change(DayNightTime to, float alpha, float seconds);
    void RefreshOverlay();

    double pending_ = 0;  // game time not yet stepped
    engine::Tween fade_;
};
