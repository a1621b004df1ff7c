/*
 * Takes a theater level from loading to its single ending. OnCreate requests the common resources;
 * their arrival sets up task, bar and clock, starts the music and opens the start window, whose
 * closing sets the run going. The clock, the bar and the audio source are searched for in the
 * scene when first needed and then kept in handles. A step that does not find its part is skipped,
 * so the rest of the level still gets set up. The bar steps are virtual, because a theater with
 * its own task type fills the bar differently.
 */
#include "theater/TheaterLevelSceneManager.h"

#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/TheaterCFG.h"
#include "engine/content/BuiltInAssets.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/AssetLoader.h"
#include "foundation/LevelNameDic.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioDataSource.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/startup/SceneTranslation.h"
#include "platform/StatisticsMgr.h"
#include "theater/TheaterATTask.h"
#include "theater/TheaterFindItemBarManager.h"
#include "theater/TheaterLevelCommonEffectMgr.h"
#include "theater/TheaterStartTC.h"
#include "theater/TheaterTimerClock.h"

void TheaterLevelSceneManager::Describe(engine::Fields<TheaterLevelSceneManager>& f) {
    using F = TheaterLevelSceneManager;
    f.Field("levelID", &F::levelID);
    f.Field("_theaterAtTask", &F::_theaterAtTask);
    f.Field("_descriptionStr", &F::_descriptionStr);
    f.Field("_conditionStr", &F::_conditionStr);
    f.Field("_sucDescriptionStr", &F::_sucDescriptionStr);
}

void TheaterLevelSceneManager::OnCreate() {
    MonoSingleton<TheaterLevelSceneManager>::OnCreate();
    // A second manager in the scene stops here. Otherwise it would load the resources again and
    // open a start window of its own.
    if (Instance() != this) return;
    _levlecommonObjHander = AssetLoader::LoadAssetAsync(kCommonResKey);
    if (!_levlecommonObjHander) {
        engine::Log::Error(std::string("小剧场公共资源加载失败：") + kCommonResKey);
        return;
    }
    // The load may finish after this object is gone and the callback uses this, hence the Guard.
    _levlecommonObjHander->OnCompleted(
        engine::Guard(this, [this](engine::LoadHandle& h) { OnCommonResLoaded(h); }));
}

void TheaterLevelSceneManager::OnStart() {
    engine::Log::Info("金币赋值");
    CFGMananger* cfg = CFGMananger::Instance();
    auto* table = cfg ? cfg->GetGameCFG<TheaterCFGDataAsset>() : nullptr;
    // Looked up once and paid out later by TaskSuc. Without a table it is 0, so a win then adds
    // nothing.
    coinsNum = table ? table->GetPassRewardCoin(levelID) : 0;
}

void TheaterLevelSceneManager::OnCommonResLoaded(engine::LoadHandle& handle) {
    // Set before any work is done, so that a repeated completion cannot instantiate the resources
    // twice or reopen the start window.
    if (commonResDone_) return;
    commonResDone_ = true;
    auto json = handle.Succeeded() ? handle.As<engine::JsonAsset>() : nullptr;
    engine::Node* obj =
        json ? engine::SceneFile::Instantiate(json->Value(), nullptr, handle.Key()) : nullptr;
    if (!obj) {
        // Nothing of the run is set up: no task, clock, bar or start window.
        engine::Log::Error("小剧场公共资源加载失败：" + handle.Key());
        return;
    }
    engine::Camera* cam = engine::Camera::Main();
    // Only the first two children are looked at, fewer if there are not that many, and a child
    // without a canvas is passed over.
    for (int i = 0; i < 2 && i < obj->ChildCount(); ++i)
        if (auto* canvas = obj->GetChild(i)->GetComponent<engine::Canvas>())
            canvas->SetWorldCamera(cam);

    // Must follow the instantiation above: the searches by type can then also find a clock, bar or
    // audio source that came with the resources.
    InitAllGameData();
    PlayLevelBg();
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("xiaojuchang_in", std::to_string(levelID));
    TheaterLevelCommonEffectMgr* pops = TheaterLevelCommonEffectMgr::Instance();
    TheaterStartTC* start = pops ? pops->GetTheaterStartTc() : nullptr;
    if (!start) return;
    // The window runs the two callbacks in this order once it has shrunk away: first the places
    // start, then the clock and the bar.
    start->OpenWindow(_descriptionStr, _conditionStr,
                      engine::Guard(this, [this] { gameStartAciton.Invoke(); }),
                      engine::Guard(this, [this] { StartOther(); }));
}

void TheaterLevelSceneManager::InitAllGameData() {
    TheaterATTask* task = _theaterAtTask.Get();
    // The task goes first because the bar reads its grids and sprites and the clock its times, so
    // both see whatever InitTask changes in them.
    if (task) task->InitTask();
    InitFindItems();
    // Without a task the clock still gets usable values, 120 for the finish time and 60 for the
    // added time.
    if (TheaterTimerClock* clock = _TheaterTimerClock())
        clock->InitTimerClock(static_cast<float>(task ? task->finishTime : 120),
                              static_cast<float>(task ? task->addTime : 60));
    if (AudioDataSource* audio = AudioSource()) audio->Init();
}

void TheaterLevelSceneManager::InitFindItems() {
    TheaterATTask* task = _theaterAtTask.Get();
    TheaterFindItemBarManager* bar = TheaterFindItemBarMgr();
    if (!task || !bar) return;
    // A task with 0 grids has no use for the bar, so it is hidden rather than set up empty.
    // GridBarClickEffect tests the same value and leaves the hidden bar alone.
    if (task->useGrids == 0) {
        PXUtils::Hide(bar->GetNode());
        return;
    }
    bar->Init(task->useGrids, task->elementSprites, {}, {});
}

void TheaterLevelSceneManager::GridBarClickEffect(int index) {
    TheaterATTask* task = _theaterAtTask.Get();
    TheaterFindItemBarManager* bar = TheaterFindItemBarMgr();
    if (!task || !bar || task->useGrids == 0) return;
    // Scrolls first, so that the item is in view when its effect plays.
    bar->SetScrollbarValue(index);
    if (TheaterFindItem* item = bar->ItemAt(index)) item->FindEffect1();
}

// Clock and bar are handled separately, so a scene without one of them still starts the other.
void TheaterLevelSceneManager::StartOther() {
    if (TheaterTimerClock* clock = _TheaterTimerClock()) clock->StartTimerClock();
    if (TheaterFindItemBarManager* bar = TheaterFindItemBarMgr()) bar->MoveUpBar();
}

void TheaterLevelSceneManager::PlayLevelBg() {
    AudioDataSource* audio = AudioSource();
    if (!audio) return;
    if (auto clip = audio->GetClip("clip_bg")) AudioSourceManager::Instance()->PlayLevelBg(clip);
}

// Stops the clock, then adds the reward to the saved gold. It does not check for an earlier
// ending, so the caller must have got true from TryEndRun first: a second call would add the coins
// again.
void TheaterLevelSceneManager::TaskSuc() {
    if (TheaterTimerClock* clock = _TheaterTimerClock()) clock->TaskSucessStopTime();
    if (DataManager* data = DataManager::Instance())
        data->localSaveStruct.PlayerDataAsset.AddGoldCount(coinsNum);
}

// A missing clock counts as no time left.
bool TheaterLevelSceneManager::JudgeTaskHaveTime() {
    TheaterTimerClock* clock = _TheaterTimerClock();
    return clock && clock->setTime > 0;
}

void TheaterLevelSceneManager::TaskTimeOutFail() {
    if (TheaterATTask* task = _theaterAtTask.Get()) task->TimeOutFail();
}

void TheaterLevelSceneManager::BackHallRoom() {
    SceneTranslation::LoadScene(LevelNameDic::GetCityShortName4ID(-1));
}

// Tests and sets the flag in one call. If a win and a time-out fall together, the one that asks
// first gets true and the other false. The flag is not reset, so another run needs a new manager.
bool TheaterLevelSceneManager::TryEndRun() {
    if (runEnded_) return false;
    runEnded_ = true;
    return true;
}

TheaterFindItemBarManager* TheaterLevelSceneManager::TheaterFindItemBarMgr() {
    // An empty handle is searched for again on the next call, so an early miss does not stick. The
    // clock and the audio source below work the same way.
    if (!theaterFindItemBarMgr)
        theaterFindItemBarMgr = engine::FindObjectOfType<TheaterFindItemBarManager>();
    return theaterFindItemBarMgr.Get();
}

TheaterTimerClock* TheaterLevelSceneManager::_TheaterTimerClock() {
    if (!_theaterTimerClock) _theaterTimerClock = engine::FindObjectOfType<TheaterTimerClock>();
    return _theaterTimerClock.Get();
}

AudioDataSource* TheaterLevelSceneManager::AudioSource() {
    if (!audioSource) audioSource = engine::FindObjectOfType<AudioDataSource>();
    return audioSource.Get();
}

QV_COMPONENT(TheaterLevelSceneManager);
