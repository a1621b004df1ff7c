#include "cities/EMS/AT_IssueTask_XJJZ_EMS.h"

#include "cities/EMS/PanelLock_EMS.h"
#include "cities/EMS/TC_Game0_XinJinJieZhi_EMS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void AT_IssueTask_XJJZ_EMS::Describe(engine::Fields<AT_IssueTask_XJJZ_EMS>& f) {
    f.Base<AT_IssueTask>();
    f.Field("xinjinComp", &AT_IssueTask_XJJZ_EMS::xinjinComp);
}

void AT_IssueTask_XJJZ_EMS::InitATItem() {
    AT_IssueTask::InitATItem();
    if (TC_Game0_XinJinJieZhi_EMS* panel = xinjinComp.Get())
        panel->StartTask(this);
    else
        engine::Log::Error("AT_IssueTask_XJJZ_EMS: 没有设置窗户面板");
}

void AT_IssueTask_XJJZ_EMS::CompleteTask(engine::Vec3 position) {
    emspanel::CompleteLocked(*this, position, xinjinComp.Get());
}

void AT_IssueTask_XJJZ_EMS::TaskGot() {
    emspanel::GotUnlocked(*this, xinjinComp.Get());
}

QV_COMPONENT(AT_IssueTask_XJJZ_EMS);
