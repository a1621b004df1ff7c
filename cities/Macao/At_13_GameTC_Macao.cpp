/*
 * Hosts the gamblers' tables in one panel and reports results to At_13_Macao. OpenWindow shows a
 * table the task allows and keeps its index in _curWindowIndex, which a retry, a skip and a win
 * all rely on. A win hides the tables, lets the task record the game and then saves the task's
 * data string; GameFailure saves the loss before the retry is offered. ending_ marks a result as
 * decided until it is reopened.
 */
#include "cities/Macao/At_13_GameTC_Macao.h"

#include <utility>

#include "cities/Macao/At_13_Macao.h"
#include "cities/Macao/At_13_gameBase_Macao.h"
#include "cities/Macao/LevelManager_Macao.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/startup/TipsMgr.h"
#include "level/NodeSteps.h"

void At_13_GameTC_Macao::Describe(engine::Fields<At_13_GameTC_Macao>& f) {
    using T = At_13_GameTC_Macao;
    f.Base<BaseGamePanel>();
    f.Field("_gameBases", &T::_gameBases);
    f.Field("_task", &T::_task);
    f.Field("_btn_Skip", &T::_btn_Skip);
    f.Method("OpenWindow0", &T::OpenWindow0);
    f.Method("OpenWindow1", &T::OpenWindow1);
    f.Method("OpenWindow2", &T::OpenWindow2);
    f.Method("OpenWindow3", &T::OpenWindow3);
}

AT_TaskBase* At_13_GameTC_Macao::PanelTask() const {
    return _task.Get();
}

At_13_gameBase_Macao* At_13_GameTC_Macao::Game(int id) const {
    return nodesteps::At(_gameBases, id);
}

bool At_13_GameTC_Macao::CanSkip() const {
    // A skip counts as a win of the open table, so one must be open and its result still
    // undecided.
    return _curWindowIndex >= 0 && !ending_.Decided() && BaseGamePanel::CanSkip();
}

void At_13_GameTC_Macao::InitPanel() {
    BaseGamePanel::InitPanel();
    _tcCloseTip = nodesteps::TextOr(kCloseTipText, _tcCloseTip);
    for (auto& h : _gameBases)
        if (At_13_gameBase_Macao* g = h.Get()) {
            g->Initiazlize(this);
            g->SetStartState();
        }
}

void At_13_GameTC_Macao::CloseWindow() {
    At_13_Macao* task = _task.Get();
    // CompleteTask raises this flag with the last win and TaskGot lowers it once the souvenir is
    // taken.
    if (task && task->_isExitWindow) {
        TipsMgr::Toast(_tcCloseTip, true);
        return;
    }
    BaseGamePanel::CloseWindow();
}

void At_13_GameTC_Macao::OpenWindow(int id) {
    At_13_Macao* task = _task.Get();
    // GetIsGanClick also ends the running chat, so it is asked last, when the task is known to be
    // live.
    if (!task || !task->IsTaskLive() || !task->GetIsGanClick(id)) return;
    At_13_gameBase_Macao* game = Game(id);
    if (!game) return;
    ShowSkip();
    // The gamblers stay off while a table is open; winning or giving up turns them on again
    // through EnableTrigger.
    task->DisableTrigger();
    game->Show({});
    _curWindowIndex = id;
}

void At_13_GameTC_Macao::ResetGame() {
    // The old result has to be released first, or the new round could not be decided.
    // _curWindowIndex is kept, so the same table is played again.
    ending_.Reopen();
    ShowSkip();
    if (At_13_gameBase_Macao* game = Game(_curWindowIndex)) game->ResetGame();
}

void At_13_GameTC_Macao::SaveProgress(const std::string& data) {
    if (LevelManager_Macao* manager = LevelManager_Macao::Current()) {
        manager->_innerData._game13Data = data;
        manager->SaveData();
    }
}

void At_13_GameTC_Macao::OnGameSuccess() {
    ending_.Win(*this, TaskLive() && _curWindowIndex >= 0, TaskSlot(), [this] {
        if (At_13_Macao* task = _task.Get()) task->EnableTrigger();
        HideAllChildWindow(engine::Guard(this, [this] {
            ending_.Reopen();
            // The index is copied before it is cleared, because CompleteTask still needs it.
            const int won = _curWindowIndex;
            _curWindowIndex = -1;
            At_13_Macao* task = _task.Get();
            if (!task) return;
            task->CompleteTask(won);
            // Must follow CompleteTask so that the string includes this win: with game 0 won
            // earlier, winning game 2 saves "1010".
            SaveProgress(task->GetDataStr());
        }));
    });
}

void At_13_GameTC_Macao::GameFailure() {
    // A failure arriving after a decided result must not wipe the saved wins.
    if (ending_.Decided() || !TaskLive()) return;
    // The saved casino is lost at once, even if the retry is won later.
    SaveProgress(LevelManager_Macao::kNoGames);
    OnGameFailure();
}

void At_13_GameTC_Macao::OnGameFailure() {
    // Counts while undecided; GameFailure checks the task before it saves.
    ending_.Lose(
        *this, true, kFailText, kAgainText, -1, [this] { ResetGame(); },
        [this] {
            ending_.Reopen();
            _curWindowIndex = -1;
            HideAllChildWindow({});
            if (At_13_Macao* task = _task.Get()) {
                task->EnableTrigger();
                if (!task->IsTaskOver()) task->TaskManualFail();
            }
        });
}

void At_13_GameTC_Macao::OverGame(bool win) {
    if (win)
        OnGameSuccess();
    else
        OnGameFailure();
}

void At_13_GameTC_Macao::HideAllChildWindow(std::function<void()> hideAction) {
    // Only table 0 is handed the callback, so a win is not recorded once per table. If table 0 is
    // missing, the callback runs directly.
    for (size_t i = 1; i < _gameBases.size(); ++i)
        if (At_13_gameBase_Macao* g = _gameBases[i].Get()) g->Hide({});
    if (At_13_gameBase_Macao* g0 = Game(0))
        g0->Hide(std::move(hideAction));
    else if (hideAction)
        hideAction();
}

QV_COMPONENT(At_13_GameTC_Macao);
