/*
 * Connects the scene's entry button to the fire panel, and hands this task to the panel once the
 * level's data has arrived. The entry is wired at once, so the panel can be opened whatever the
 * slot's state; the task is attached only while the slot's souvenir has not been taken.
 */
#include "cities/HGSPB/AT_IssueTask_YH_HGSPB.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_YH_HGSPB::Describe(engine::Fields<AT_IssueTask_YH_HGSPB>& f) {
    using T = AT_IssueTask_YH_HGSPB;
    f.Base<AT_PanelGameTask>();
    f.Field("entry_button", &T::entry_button);
    // The content key is tc_comp, although the member is called gamePanel.
    f.Field("tc_comp", &T::gamePanel);
}

void AT_IssueTask_YH_HGSPB::OnStart() {
    AT_PanelGameTask::OnStart();
    if (::ElementContent* e = entry_button.Get())
        e->SetL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_YH_HGSPB::OpenPanel));
    else
        engine::Log::Error("AT_IssueTask_YH_HGSPB: 没有设置火盆入口");
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    // The souvenir flags are in once the level's data is.
    level->AddLevelCommomHandel(engine::Guard(this, [this] {
        // Asked for again because this can run after OnStart has returned.
        LevelSceneMananger* lv = LevelSceneMananger::Instance();
        isComplete = lv && lv->BaseIDGetAchieveIsComplete(kSlot);
        if (isComplete) return;
        if (BaseGamePanel* panel = GamePanel())
            panel->AttachTask(*this);
        else
            engine::Log::Error("AT_IssueTask_YH_HGSPB: 没有设置印花面板");
    }));
}

void AT_IssueTask_YH_HGSPB::OpenPanel() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

QV_COMPONENT(AT_IssueTask_YH_HGSPB);
