/*
 * Runs the hunt for the targets from set-up to its win or loss. InitTask resets the counts and
 * InitATItem hooks each target's tap to ClickTaskItem, which counts new finds and calls
 * CompleteTask once they are all in. CompleteTask and TimeOutFail are the two endings: both check
 * isTaskEnd and ask the level's TryEndRun, then call TaskEnd, so once one has gone through the
 * other returns at once. The steps are virtual, so a subclass can replace one and keep the rest.
 */
#include "theater/TheaterATTask.h"

#include <string>

#include "data/TaskHotDataAsset.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/end/SettlementAniWindow.h"
#include "level/popups/ChallangeFailTC.h"
#include "platform/StatisticsMgr.h"
#include "platform/TaskProxy.h"
#include "theater/TheaterLevelCommonEffectMgr.h"
#include "theater/TheaterLevelSceneManager.h"
#include "theater/TheaterSucessTC.h"

void TheaterATTask::Describe(engine::Fields<TheaterATTask>& f) {
    using F = TheaterATTask;
    f.Field("taskElements", &F::taskElements);
    f.Field("finishTime", &F::finishTime);
    f.Field("addTime", &F::addTime);
    f.Field("useGrids", &F::useGrids);
    f.Field("elementSprites", &F::elementSprites);
    f.Field("elementNames", &F::elementNames);
    f.Field("elementCounts", &F::elementCounts);
}

TheaterElement* TheaterATTask::ElementAt(int i) const {
    return i >= 0 && i < static_cast<int>(taskElements.size())
               ? taskElements[static_cast<size_t>(i)].Get()
               : nullptr;
}

void TheaterATTask::InitTask() {
    engine::Log::Info("初始化任务--" + GetNode()->Name());
    nowCount = 0;
    // setCount is taken from taskElements here, so a subclass that draws its targets must fill the
    // list before calling this.
    setCount = static_cast<int>(taskElements.size());
    isTaskEnd = false;
    InitATItem();
}

void TheaterATTask::InitATItem() {
    for (int i = 0; i < static_cast<int>(taskElements.size()); ++i) {
        TheaterElement* e = ElementAt(i);
        ::ElementContent* content = e ? e->ElementContent() : nullptr;
        if (!content) continue;
        content->SetBoxState(true);
        engine::Vec3 p = e->GetNode()->LocalPosition();
        e->GetNode()->SetLocalPosition({p.x, p.y, -4});
        // i is captured by value, so every target reports its own index, and the call is virtual,
        // so a subclass's ClickTaskItem gets the tap.
        content->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [this, i] { ClickTaskItem(i); })));
    }
}

bool TheaterATTask::AcceptTap() {
    TheaterLevelSceneManager* level = TheaterLevelSceneManager::Instance();
    if (isTaskEnd || !level || !level->JudgeTaskHaveTime()) return false;
    engine::Log::Info("点击任务物体");
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    return true;
}

void TheaterATTask::ClickTaskItem(int index) {
    if (!AcceptTap()) return;
    TheaterElement* e = ElementAt(index);
    if (!e) return;
    // A target already found still gets ClickItemEffect but is not counted again, so isFound is
    // tested before that call.
    if (!e->isFound) {
        AddTaskInfo();
        if (TheaterLevelSceneManager* level = TheaterLevelSceneManager::Instance())
            level->GridBarClickEffect(index);
    }
    e->ClickItemEffect();
    if (JudgeTaskIsComplete()) CompleteTask();
}

void TheaterATTask::AddTaskInfo() {
    ++nowCount;
}

bool TheaterATTask::JudgeTaskIsComplete() {
    // Without the zero test, a task with no targets would count as complete, 0 being equal to 0.
    return nowCount == setCount && setCount != 0;
}

void TheaterATTask::CompleteTask() {
    TheaterLevelSceneManager* level = TheaterLevelSceneManager::Instance();
    if (isTaskEnd || !level || !level->TryEndRun()) return;
    TaskEnd();
    for (auto& e : taskElements)
        if (e && e->ElementContent()) e->ElementContent()->RmL_AllAction();
    engine::Log::Info("小剧场任务完成");
    TaskProxy::TriggerTask(TaskType::EnterTheater, 1);
    level->TaskSuc();
    TheaterLevelCommonEffectMgr* pops = TheaterLevelCommonEffectMgr::Instance();
    // Handed to the ribbon as a callback, or run at once when there is none. It captures nothing
    // and looks the managers up when it runs, so the coins are read after TaskSuc.
    auto openSuccess = [] {
        TheaterLevelSceneManager* lv = TheaterLevelSceneManager::Instance();
        TheaterLevelCommonEffectMgr* p = TheaterLevelCommonEffectMgr::Instance();
        TheaterSucessTC* suc = p ? p->GetTheaterSucessTc() : nullptr;
        if (suc && lv) suc->OpenWindow(lv->_sucDescriptionStr, std::to_string(lv->coinsNum));
    };
    if (SettlementAniWindow* ribbon = pops ? pops->GetTheaterSucessAniTc() : nullptr)
        ribbon->OpenWindow(openSuccess);
    else
        openSuccess();
}

void TheaterATTask::TimeOutFail() {
    TheaterLevelSceneManager* level = TheaterLevelSceneManager::Instance();
    if (isTaskEnd || !level || !level->TryEndRun()) return;
    engine::Log::Info("小剧场任务超时失败");
    TaskEnd();
    engine::Log::Info("弹失败弹窗");
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayTheaterFail();
    TheaterLevelCommonEffectMgr* pops = TheaterLevelCommonEffectMgr::Instance();
    ChallangeFailTC* fail = pops ? pops->GetChallangeFailTC_YJTc() : nullptr;
    // Reports the event and returns to the hall. With no fail window it runs straight away, or the
    // player would stay in the ended scene.
    auto back = [] {
        TheaterLevelSceneManager* lv = TheaterLevelSceneManager::Instance();
        if (!lv) return;
        if (StatisticsMgr* stats = StatisticsMgr::Instance())
            stats->SetEvent("xiaojuchang_zdtc", std::to_string(lv->levelID), "0");
        lv->BackHallRoom();
    };
    if (fail)
        fail->OpenWindow(back, std::string(), -1);
    else
        back();
}

void TheaterATTask::TaskEnd() {
    isTaskEnd = true;
}

QV_COMPONENT(TheaterATTask);
