/*
 * Times how closely together a set of sticks burns out. A tap on the giver, once the bar accepts
 * the task, enables the sticks and hands them End as their callback. The first call to End starts
 * the clock, OnUpdate sums frame times into it, and the call that brings reciveCount up to the
 * number of sticks stops it and decides between success and manual failure. The tap action that
 * opens the panel is attached at creation, apart from this flow.
 */
#include "cities/SY/AT_Task_1_HHLFZ_SY.h"

#include "cities/SY/TC_Game_1HHLFZ_SY.h"
#include "cities/SY/TC_Game_1HHLFZ_Xiang_SY.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"

void AT_Task_1_HHLFZ_SY::Describe(engine::Fields<AT_Task_1_HHLFZ_SY>& f) {
    using T = AT_Task_1_HHLFZ_SY;
    f.Base<AT_IssueTask>();
    f.Field("elementGame", &T::elementGame);
    f.Field("gameID", &T::gameID);
    f.Field("xiang", &T::xiang);
    f.Field("allowTimeSpane", &T::allowTimeSpane);
    f.Field("gameTC", &T::gameTC);
    f.Field("reciveCount", &T::reciveCount);
    f.Field("time", &T::time);
    f.Field("isCountTime", &T::isCountTime);
}

void AT_Task_1_HHLFZ_SY::OnCreate() {
    AT_IssueTask::OnCreate();
    // The panel opens in every task state, before the task starts too.
    IElmement* opener = elementGame.Get();
    ::ElementContent* content = opener ? opener->ElementContent() : nullptr;
    if (!content) {
        engine::Log::Error("AT_Task_1_HHLFZ_SY: 没有设置打开香炉的元素");
        return;
    }
    content->AddL_ClickAction(engine::Action::From(engine::Guard(this, [this] {
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(gameID);
    })));
}

void AT_Task_1_HHLFZ_SY::InitTask() {
    AT_IssueTask::InitTask();
    // Both bounds count: sticks past the fourth keep the fill they have, and a shorter list uses
    // just the first values.
    for (size_t i = 0; i < xiang.size() && i < std::size(kStartFills); ++i)
        if (TC_Game_1HHLFZ_Xiang_SY* stick = xiang[i].Get()) stick->SetXiangValue(kStartFills[i]);
}

void AT_Task_1_HHLFZ_SY::ClickTriggerEle() {
    if (!isTaskTrigger && !isChatAni) {
        LevelSceneMananger* level = LevelSceneMananger::Instance();
        PassCollectBox* bar = level ? level->CollectBox() : nullptr;
        // The bar decides first; if it refuses, the sticks get neither callback nor enabled
        // button, yet the base handler below still runs.
        if (bar && bar->ClickATTask(this, GetTaskCountInfo(false))) {
            for (const auto& h : xiang) {
                TC_Game_1HHLFZ_Xiang_SY* stick = h.Get();
                if (!stick) continue;
                stick->AddCallBack(engine::Guard(this, [this] { End(); }));
                stick->SetBtnState(true);
            }
        }
    }
    AT_IssueTask::ClickTriggerEle();
}

void AT_Task_1_HHLFZ_SY::End() {
    const int r = reciveCount;
    reciveCount = r + 1;
    if (r == 0) {
        time = 0;
        isCountTime = true;
    }
    if (r + 1 < static_cast<int>(xiang.size())) return;
    isCountTime = false;
    engine::Log::Info(std::to_string(time));
    if (IsInTime(time, allowTimeSpane)) {
        CompleteTask({0, 0, 0});
        if (TC_Game_1HHLFZ_SY* panel = gameTC.Get()) panel->SetCanClsoeState(false);
    } else {
        TaskManualFail();
    }
}

void AT_Task_1_HHLFZ_SY::OnUpdate() {
    if (isCountTime) time += engine::Time::DeltaTime();
}

void AT_Task_1_HHLFZ_SY::TaskGot() {
    AT_IssueTask::TaskGot();
    if (TC_Game_1HHLFZ_SY* panel = gameTC.Get()) panel->SetCanClsoeState(true);
}

QV_COMPONENT(AT_Task_1_HHLFZ_SY);
