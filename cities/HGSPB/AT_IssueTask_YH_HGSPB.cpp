#include "cities/HGSPB/AT_IssueTask_YH_HGSPB.h"

#include "cities/HGSPB/TC_Game1_YinHua_HGSPB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"

void AT_IssueTask_YH_HGSPB::Describe(engine::Fields<AT_IssueTask_YH_HGSPB>& f) {
    using T = AT_IssueTask_YH_HGSPB;
    f.Base<AT_IssueTask>();
    f.Field("entry_button", &T::entry_button);
    f.Field("tc_comp", &T::tc_comp);
}

void AT_IssueTask_YH_HGSPB::OnStart() {
    AT_IssueTask::OnStart();
    if (::ElementContent* e = entry_button.Get())
        e->SetL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_YH_HGSPB::OpenPanel));
    else
        engine::Log::Error("AT_IssueTask_YH_HGSPB: 没有设置火盆入口");
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    // The souvenir flags are in once the level's data is.
    level->AddLevelCommomHandel(engine::Guard(this, [this] {
        LevelSceneMananger* lv = LevelSceneMananger::Instance();
        isComplete = lv && lv->BaseIDGetAchieveIsComplete(kSlot);
        if (isComplete) return;
        if (TC_Game1_YinHua_HGSPB* panel = tc_comp.Get())
            panel->InitData(this);
        else
            engine::Log::Error("AT_IssueTask_YH_HGSPB: 没有设置印花面板");
    }));
}

void AT_IssueTask_YH_HGSPB::OpenPanel() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(TC_Game1_YinHua_HGSPB::kGameID);
}

void AT_IssueTask_YH_HGSPB::InitATItem() {
    AT_IssueTask::InitATItem();
    if (TC_Game1_YinHua_HGSPB* panel = tc_comp.Get()) panel->GameCtrol(true);
}

void AT_IssueTask_YH_HGSPB::CompleteTask(engine::Vec3 position) {
    const bool wasOver = IsTaskOver();
    AT_IssueTask::CompleteTask(position);
    // Locked only by a completion that counted: an ended task has no
    // souvenir whose taking would unlock it.
    if (TC_Game1_YinHua_HGSPB* panel = tc_comp.Get(); panel && !wasOver)
        panel->SetCloseLocked(true);
}

void AT_IssueTask_YH_HGSPB::TaskGot() {
    AT_IssueTask::TaskGot();
    // Unlocked even when a full bar refused the souvenir: the player must be
    // able to leave the panel and free a slot.
    if (TC_Game1_YinHua_HGSPB* panel = tc_comp.Get()) panel->SetCloseLocked(false);
}

void AT_IssueTask_YH_HGSPB::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    if (TC_Game1_YinHua_HGSPB* panel = tc_comp.Get()) panel->GameCtrol(false);
}

QV_COMPONENT(AT_IssueTask_YH_HGSPB);
