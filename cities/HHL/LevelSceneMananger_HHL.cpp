/*
 * Hides one of two alternative tasks when the level's data is set up, and filters panel requests
 * through onlyOpenId. LockAndOpen sets that lock and starts two timers: one opens the panel
 * through the same filter, the later one clears the lock.
 */
#include "cities/HHL/LevelSceneMananger_HHL.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXTimes.h"
#include "foundation/PXUtils.h"
#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_TaskBase.h"

void LevelSceneMananger_HHL::Describe(engine::Fields<LevelSceneMananger_HHL>& f) {
    f.Base<LevelSceneMananger>();
    f.Field("onlyOpenId", &LevelSceneMananger_HHL::onlyOpenId);
}

void LevelSceneMananger_HHL::InitAllGameData() {
    LevelSceneMananger::InitAllGameData();
    ATBaseMananger* tasks = AtMgr();
    if (!tasks) return;
    // One story, told by one of its two tasks a visit.
    const int hidden = tasks->isAcieveFinish.At(kCraneSlot, false) ? kCraneSlot : kMirrorSlot;
    // The choice is made here only, so finishing slot 3 later in the visit doesn't bring slot 7
    // out at once.
    if (AT_TaskBase* task = tasks->BaseItem(hidden))
        PXUtils::Hide(task->GetNode());
    else
        engine::Log::Error("LevelSceneMananger_HHL: 槽位" + std::to_string(hidden) + "没有任务");
}

void LevelSceneMananger_HHL::Click_OpenGamePanel(int gameID) {
    // With onlyOpenId 5 a request for 3 is dropped and one for 5 passes.
    if (onlyOpenId != -1 && onlyOpenId != gameID) return;
    LevelSceneMananger::Click_OpenGamePanel(gameID);
}

void LevelSceneMananger_HHL::OnlyOpenTc(int tcid) {
    onlyOpenId = tcid;
}

void LevelSceneMananger_HHL::ResetInlyOpenTCID() {
    onlyOpenId = -1;
}

void LevelSceneMananger_HHL::LockAndOpen(int gameID) {
    OnlyOpenTc(gameID);
    // Neither timer is cancelled when the task ends: the lock is the
    // level's, and it is freed whatever became of the task.
    PXTimes::AddTime(kLockedOpenDelay,
                     engine::Guard(this, [this, gameID] { Click_OpenGamePanel(gameID); }));
    // Must run later than the opening: at 2.5 s the lock still holds, and other panels stay shut
    // for another 2.5 s.
    PXTimes::AddTime(kLockSeconds, engine::Guard(this, [this] { ResetInlyOpenTCID(); }));
}

LevelSceneMananger_HHL* LevelSceneMananger_HHL::Get() {
    auto* level = dynamic_cast<LevelSceneMananger_HHL*>(LevelSceneMananger::Instance());
    if (!level) engine::Log::Error("LevelSceneMananger_HHL: 当前关卡不是黄鹤楼");
    return level;
}

QV_COMPONENT(LevelSceneMananger_HHL);
