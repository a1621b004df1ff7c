#include "cities/XA/AT_Task3_DBJ_XA.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_Task3_DBJ_XA::Describe(engine::Fields<AT_Task3_DBJ_XA>& f) {
    f.Base<AT_IssueTask>();
    f.Field("dbj", &AT_Task3_DBJ_XA::dbj);
    f.Method("Z_OpenGame", &AT_Task3_DBJ_XA::Z_OpenGame);
}

void AT_Task3_DBJ_XA::TriggerTask() {
    AT_TaskBase::TriggerTask();
    // The panel starts its game and guards its closing from the win to the
    // souvenir's tap.
    if (BaseGamePanel* panel = dbj.Get())
        panel->OnTaskArmed(*this);
    else
        engine::Log::Error("AT_Task3_DBJ_XA: 没有设置柱子面板");
}

void AT_Task3_DBJ_XA::Z_OpenGame() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

QV_COMPONENT(AT_Task3_DBJ_XA);
