/*
 * Gives the diving task a scene element that opens its panel. The tap action is added in OnCreate
 * and does not look at the task's state, so the panel can be opened before the request and after
 * the end as well.
 */
#include "cities/BJ/AT_IssueTask_LYBB_BJ.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_LYBB_BJ::Describe(engine::Fields<AT_IssueTask_LYBB_BJ>& f) {
    using T = AT_IssueTask_LYBB_BJ;
    f.Base<AT_PanelGameTask>();
    f.Field("elementContent_lybb", &T::elementContent_lybb);
    // This key fills the inherited gamePanel member; the two names differ, and the string has to
    // match the content.
    f.Field("tC_Game0_TST_BJ", &T::gamePanel);
}

void AT_IssueTask_LYBB_BJ::OnCreate() {
    AT_PanelGameTask::OnCreate();
    ::ElementContent* opener = elementContent_lybb.Get();
    if (!opener) {
        engine::Log::Error("AT_IssueTask_LYBB_BJ: 没有设置打开跳水面板的元素");
        return;
    }
    opener->AddL_ClickAction(engine::Action::From(engine::Guard(this, [] {
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(kGameID);
    })));
}

QV_COMPONENT(AT_IssueTask_LYBB_BJ);
