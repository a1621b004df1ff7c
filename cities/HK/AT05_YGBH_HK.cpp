/*
 * Runs a chain of characters whose last one appears by the scene clock and leads to a quiz. The
 * base class handles the taps on items 0 to 3 and reports steps through OnChainStep; item 4 has
 * its own path in ClickAchieveItem. Both waits are timers, so their callbacks check that the task
 * is still running.
 */
#include "cities/HK/AT05_YGBH_HK.h"

#include "cities/HK/LevelSceneManager_HK.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXTimes.h"
#include "level/NodeSteps.h"

void AT05_YGBH_HK::Describe(engine::Fields<AT05_YGBH_HK>& f) {
    f.Base<AT_PersonChainTask>();
}

using DayNightTime = DayAndNightControl_HK::DayNightTime;

AT05_YGBH_HK::AT05_YGBH_HK()
    : AT_PersonChainTask(kFirstText,
                         {"电影里的那位老伯？他去茶餐厅了，你去问问伙计吧。",
                          "老伯刚吃完菠萝油，往码头那边走了。", "码头？我看见他上了天星小轮。",
                          "他在钟楼下等人呢，晚上才出来。", "答对我的问题，这个奖品就是你的！"},
                         0, Repeat::Once) {}

void AT05_YGBH_HK::HideZiXia() {
    nodesteps::SetShown(Person(kLast), false);
}

void AT05_YGBH_HK::InitATItem() {
    AT_PersonChainTask::InitATItem();
    lastAsked_ = false;
    // The first character speaks and takes the first step by itself.
    PXTimes::AddTime(kFirstStepDelay, engine::Guard(this, [this] {
                         if (IsTaskOver()) return;
                         if (AT_TaskItem* first = Person(0)) first->ClickChat();
                         ClickAchieveItem(0);
                     }));
}

void AT05_YGBH_HK::OnChainStep(int k) {
    // Step 3 is the one before the last character: it starts the clock subscription and applies
    // the current state at once, so if it is already night item 4 shows immediately.
    if (k != kLast - 1) return;
    // Item 4 waits for the night.
    OnDayChange(
        LevelSceneManager_HK::Subscribe(*this, [this](DayNightTime state) { OnDayChange(state); }));
}

void AT05_YGBH_HK::OnDayChange(DayNightTime state) {
    // Only shows, never hides: once item 4 has appeared, the following day doesn't take it away.
    if (state == DayNightTime::Night) nodesteps::SetShown(Person(kLast), true);
}

void AT05_YGBH_HK::ClickAchieveItem(int k) {
    if (k != kLast) {
        AT_PersonChainTask::ClickAchieveItem(k);
        return;
    }
    // lastAsked_ lets one tap through, or repeated taps within the 2.5 s wait would each queue the
    // panel.
    if (!IsReached(kLast) || lastAsked_ || IsTaskOver()) return;
    lastAsked_ = true;
    AT_TaskItem* last = Person(kLast);
    if (last) {
        last->isShowTipsEffect = false;
        if (::ElementContent* content = last->ElementContent()) content->SetBoxState(false);
    }
    PXTimes::AddTime(kOpenDelay, engine::Guard(this, [this] {
                         if (IsTaskOver()) return;
                         if (LevelSceneMananger* level = LevelSceneMananger::Instance())
                             level->Click_OpenGamePanel(kGameID);
                     }));
}

void AT05_YGBH_HK::TaskReset() {
    if (AT_TaskItem* last = Person(kLast))
        if (::ElementContent* content = last->ElementContent()) content->SetBoxState(true);
}

void AT05_YGBH_HK::CompleteTask(engine::Vec3 position) {
    // Taken before the base call, so that a repeated ending doesn't run TaskReset again.
    const bool over = IsTaskOver();
    AT_PersonChainTask::CompleteTask(position);
    if (!over) TaskReset();
}

void AT05_YGBH_HK::CloseTask() {
    const bool over = IsTaskOver();
    AT_PersonChainTask::CloseTask();
    if (!over) TaskReset();
}

QV_COMPONENT(AT05_YGBH_HK);
