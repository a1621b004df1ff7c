/*
 * Ties the scene clock and two of the tasks to the level's start, and passes clock access on to
 * the tasks. OnCreate sets the clock's state and lets it run; InitAllGameData later adjusts the
 * two slots once the base has set up its data. Subscribe finds the current level through Get and
 * registers a guarded callback with the clock.
 */
#include "cities/HK/LevelSceneManager_HK.h"

#include <utility>

#include "cities/HK/AT05_YGBH_HK.h"
#include "cities/HK/AT08_SBPK_HK.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/tasks/ATBaseMananger.h"

void LevelSceneManager_HK::Describe(engine::Fields<LevelSceneManager_HK>& f) {
    f.Base<LevelSceneMananger>();
    f.Field("time", &LevelSceneManager_HK::time);
}

using engine::Log;
using DayNightTime = LevelSceneManager_HK::DayNightTime;

void LevelSceneManager_HK::OnCreate() {
    LevelSceneMananger::OnCreate();
    DayAndNightControl_HK* clock = time.Get();
    if (!clock) {
        Log::Error("LevelSceneManager_HK: 没有设置时钟");
        return;
    }
    // Init goes first, so the first step compares against a state that fits nowTime.
    clock->Init();
    clock->SetDayNightChangeState(true);
}

void LevelSceneManager_HK::InitAllGameData() {
    LevelSceneMananger::InitAllGameData();
    ATBaseMananger* tasks = AtMgr();
    if (!tasks) return;
    // The cast gives null both for an empty slot and for a task of another type, so either is
    // logged.
    if (auto* signs = dynamic_cast<AT08_SBPK_HK*>(tasks->BaseItem(kSignsSlot)))
        signs->HideAllEleBox();
    else
        Log::Error("LevelSceneManager_HK: 槽位8不是招牌任务");
    // With the chain finished, its last person is left as she is.
    if (tasks->isAcieveFinish.At(kChainSlot, false)) return;
    if (auto* chain = dynamic_cast<AT05_YGBH_HK*>(tasks->BaseItem(kChainSlot)))
        chain->HideZiXia();
    else
        Log::Error("LevelSceneManager_HK: 槽位5不是连锁任务");
}

DayNightTime LevelSceneManager_HK::AddOnDayNightChangeEvent(
    DayAndNightControl_HK::OnDayNightChange callback) {
    DayAndNightControl_HK* clock = time.Get();
    if (!clock) {
        Log::Error("LevelSceneManager_HK: 没有设置时钟");
        return DayNightTime::Day;
    }
    return clock->AddOnDayNightChangeEvent(std::move(callback));
}

DayAndNightControl_HK::Reading LevelSceneManager_HK::GetNowTime() const {
    const DayAndNightControl_HK* clock = time.Get();
    // Without a clock the reading is 0:0:0, which cannot be told from midnight.
    return clock ? clock->GetNowTime() : DayAndNightControl_HK::Reading{};
}

LevelSceneManager_HK* LevelSceneManager_HK::Get() {
    auto* level = dynamic_cast<LevelSceneManager_HK*>(LevelSceneMananger::Instance());
    if (!level) Log::Error("LevelSceneManager_HK: 当前关卡不是香港");
    return level;
}

DayNightTime LevelSceneManager_HK::Subscribe(const engine::Object& owner,
                                             std::function<void(DayNightTime)> callback) {
    LevelSceneManager_HK* level = Get();
    if (!level) return DayNightTime::Day;
    // The clock keeps callbacks without a way to remove them, so the guard on `owner` is what ends
    // the subscription.
    return level->AddOnDayNightChangeEvent(engine::Guard(&owner, std::move(callback)));
}

QV_COMPONENT(LevelSceneManager_HK);
