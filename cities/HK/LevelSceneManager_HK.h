#pragma once

#include <functional>

#include "cities/HK/DayAndNightControl_HK.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/LevelSceneMananger.h"

// Hong Kong's level manager: it starts the scene clock with the scene (its
// creation step) and, once the level's data is set up, takes the signs'
// boxes away until their task starts and hides the chain's last person while
// the chain is unfinished. The tasks reach the clock through it.
class LevelSceneManager_HK : public LevelSceneMananger {
public:
    static void Describe(engine::Fields<LevelSceneManager_HK>& f);

    using DayNightTime = DayAndNightControl_HK::DayNightTime;

    static constexpr int kSignsSlot = 8;
    static constexpr int kChainSlot = 5;

    void OnCreate() override;
    void InitAllGameData() override;

    DayNightTime AddOnDayNightChangeEvent(DayAndNightControl_HK::OnDayNightChange callback);
    DayAndNightControl_HK::Reading GetNowTime() const;

    // The level as Hong Kong's; null (logged) when it is not.
    static LevelSceneManager_HK* Get();
    // `callback` told every change while `owner` lives; the state now, Day
    // (logged) without the clock.
    static DayNightTime Subscribe(const engine::Object& owner,
                                  std::function<void(DayNightTime)> callback);

    engine::Handle<DayAndNightControl_HK> time;
};
