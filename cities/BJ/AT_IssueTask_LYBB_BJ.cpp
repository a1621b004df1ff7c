#include "cities/BJ/AT_IssueTask_LYBB_BJ.h"

#include "cities/BJ/TC_Game0_TST_BJ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"

void AT_IssueTask_LYBB_BJ::Describe(engine::Fields<AT_IssueTask_LYBB_BJ>& f) {
    using T = AT_IssueTask_LYBB_BJ;
    f.Base<AT_PanelGameTask_BJ>();
    f.Field("elementContent_lybb", &T::elementContent_lybb);
    f.Field("tC_Game0_TST_BJ", &T::tC_Game0_TST_BJ);
}

void AT_IssueTask_LYBB_BJ::OnCreate() {
    AT_PanelGameTask_BJ::OnCreate();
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

BaseGamePanel* AT_IssueTask_LYBB_BJ::GamePanel() const {
    return tC_Game0_TST_BJ.Get();
}

void AT_IssueTask_LYBB_BJ::OnArmed() {
    if (TC_Game0_TST_BJ* panel = tC_Game0_TST_BJ.Get())
        panel->ArmPlatforms();
    else
        engine::Log::Error("AT_IssueTask_LYBB_BJ: 没有设置跳水面板");
}

void AT_IssueTask_LYBB_BJ::OnPanelTimeOut() {
    if (TC_Game0_TST_BJ* panel = tC_Game0_TST_BJ.Get()) panel->TimeOut();
}

QV_COMPONENT(AT_IssueTask_LYBB_BJ);
