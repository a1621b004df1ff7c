#pragma once

#include <cstdint>
#include <vector>

#include "data/TaskHotDataAsset.h"

class DataManager;
class TaskCFG;

// The one entry through which every feature reports daily-task progress, and
// the day's draw and claim rules the daily-task window runs.
class TaskProxy {
public:
    // Adds progress to today's records of that type, then refreshes the red
    // dots. Never creates, removes or pays anything; any failure is swallowed
    // so that a reporting feature is never disturbed.
    static void TriggerTask(TaskType _type, int _count);
    // The red dots live in the hall, above this floor; their registry sets
    // this when its first dot comes up. Null: nothing to refresh.
    static void SetRedPointRefresh(void (*refresh)()) { redPointRefresh_ = refresh; }
    // The gold of a claim goes through this when set (the hall installs its
    // front, which counts the top bar up); null: straight into the save.
    static void SetGoldPayment(void (*pay)(int amount)) { goldPayment_ = pay; }

    // Today as yyyyMMdd on the game clock (UTC+8).
    static int64_t TodayStamp();
    // True when the saved draw is from an earlier day (or none was made); the
    // stamp then becomes today.
    static bool CheckIsNextDay();
    // Replaces the saved records by a new draw of wantCount rows; the rows in
    // draw order go to `drawn`.
    static void NewDayDraw(int wantCount, int maxRepeatCount, std::vector<TaskCFG*>& drawn);
    // Pays the normal column of a claimable task. False (nothing paid, state
    // kept) when it is not claimable or has no normal reward row.
    static bool ClaimNormal(const TaskCFG& taskCfg);
    // Draws and pays the VIP column of a claimable task for a VIP. False when
    // it is not claimable, the player is not VIP or there is no VIP row.
    static bool ClaimVip(const TaskCFG& taskCfg);

private:
    static void PayGold(DataManager& data, int amount);
    // A plain pointer: constant-initialised, so no static constructor of
    // another file can reset it.
    static inline void (*redPointRefresh_)() = nullptr;
    static inline void (*goldPayment_)(int) = nullptr;
};
