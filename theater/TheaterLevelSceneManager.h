#pragma once

#include <memory>
#include <string>

#include "engine/content/ContentHandles.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "foundation/MonoSingleton.h"
#include "theater/TheaterATTask.h"

class TheaterFindItemBarManager;
class TheaterTimerClock;
class AudioDataSource;

// The hub of a theater scene: a timed find-all level with one task, the
// clock and the find bar. It loads the theater's common resources, sets the
// run up and opens the start window; closing that starts the places
// (gameStartAciton) and the clock. A run ends once: by a win, a time-out or
// a confirmed leave, whichever comes first.
class TheaterLevelSceneManager : public MonoSingleton<TheaterLevelSceneManager> {
public:
    static constexpr const char* kCommonResKey = "LevelCommonRes_Theater";

    static void Describe(engine::Fields<TheaterLevelSceneManager>& f);

    // Registers, then starts loading the common resources.
    void OnCreate() override;
    virtual void InitAllGameData();
    virtual void InitFindItems();
    virtual void GridBarClickEffect(int index);
    virtual void StartOther();
    virtual void PlayLevelBg();
    void OnStart() override;

    void TaskSuc();
    bool JudgeTaskHaveTime();
    void TaskTimeOutFail();
    void BackHallRoom();
    // True for the first ending of the run only; every later one must do
    // nothing.
    bool TryEndRun();
    bool IsRunEnded() const { return runEnded_; }

    TheaterFindItemBarManager* TheaterFindItemBarMgr();
    TheaterTimerClock* _TheaterTimerClock();
    AudioDataSource* AudioSource();

    int levelID = 100;
    int coinsNum = 0;
    engine::Handle<TheaterATTask> _theaterAtTask;
    std::string _descriptionStr;
    std::string _conditionStr;
    std::string _sucDescriptionStr;
    engine::ActionList gameStartAciton;
    std::shared_ptr<engine::LoadHandle> _levlecommonObjHander;
    engine::Handle<TheaterFindItemBarManager> theaterFindItemBarMgr;
    engine::Handle<TheaterTimerClock> _theaterTimerClock;
    engine::Handle<AudioDataSource> audioSource;

private:
    void OnCommonResLoaded(engine::LoadHandle& handle);
    bool commonResDone_ = false;
    bool runEnded_ = false;
};
