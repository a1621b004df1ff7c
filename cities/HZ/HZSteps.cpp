#include "cities/HZ/HZSteps.h"

#include "engine/core/Action.h"
#include "foundation/startup/TipsFcService.h"
#include "foundation/startup/TipsMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/SceneGamePanelMananger.h"
#include "level/tasks/AT_TaskBase.h"

namespace hzsteps {

void SetOpener(const engine::Handle<::ElementContent>& opener, bool on) {
    if (::ElementContent* e = opener.Get()) e->SetBoxState(on);
}

void BindOpener(const engine::Handle<::ElementContent>& opener, int gameID) {
    ::ElementContent* e = opener.Get();
    if (!e) return;
    e->AddL_ClickAction(engine::Action::From([gameID] {
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(gameID);
    }));
}

bool IsLive(const AT_TaskBase* task) {
    return task && task->isTaskTrigger && !task->IsTaskOver();
}

void TimeOutGame(const engine::Handle<::ElementContent>& opener, int gameID) {
    SetOpener(opener, false);
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    SceneGamePanelMananger* panels = level ? level->GamePanelMgr() : nullptr;
    if (BaseGamePanel* panel = panels ? panels->GetGame(gameID) : nullptr) panel->OnTaskTimeOut();
}

void Toast(int textID) {
    if (TipsMgr* tips = TipsMgr::Instance())
        if (TipsFcService* toast = tips->GetTipsFc()) toast->OpenWindow(textID, true);
}

}  // namespace hzsteps
