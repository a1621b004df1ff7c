#include "cities/BJ/AT_IssueTask_ZLYYY_BJ.h"

#include "cities/BJ/TC_Game1_NC_BJ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void AT_IssueTask_ZLYYY_BJ::Describe(engine::Fields<AT_IssueTask_ZLYYY_BJ>& f) {
    using T = AT_IssueTask_ZLYYY_BJ;
    f.Base<AT_PanelGameTask_BJ>();
    f.Field("tC_Game1_NC_BJ", &T::tC_Game1_NC_BJ);
}

BaseGamePanel* AT_IssueTask_ZLYYY_BJ::GamePanel() const {
    return tC_Game1_NC_BJ.Get();
}

void AT_IssueTask_ZLYYY_BJ::OnArmed() {
    TC_Game1_NC_BJ* panel = tC_Game1_NC_BJ.Get();
    if (!panel) {
        engine::Log::Error("AT_IssueTask_ZLYYY_BJ: 没有设置赛跑面板");
        return;
    }
    panel->OpenPaoPao();
    panel->ShowSkip();
}

void AT_IssueTask_ZLYYY_BJ::OnPanelTimeOut() {
    if (TC_Game1_NC_BJ* panel = tC_Game1_NC_BJ.Get()) panel->TimeOut();
}

QV_COMPONENT(AT_IssueTask_ZLYYY_BJ);
