/*
 * Links a giver's task to the second tent's panel. Starting the task turns the panel's candle on
 * and a timeout turns it off; completing it blocks closing the panel and TaskGot allows that
 * again. These overrides run the base step first and skip the panel step when the handle is empty.
 */
#include "cities/DH/AT_IssueTask_YGB_DH.h"

#include "cities/DH/TC_Game2_ZhangPeng2_DH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"

void AT_IssueTask_YGB_DH::Describe(engine::Fields<AT_IssueTask_YGB_DH>& f) {
    using T = AT_IssueTask_YGB_DH;
    f.Base<AT_IssueTask>();
    f.Field("tC_Game1_ZhangPeng2_DH", &T::tC_Game1_ZhangPeng2_DH);
    f.Field("eleContent_zhangpang2", &T::eleContent_zhangpang2);
}

void AT_IssueTask_YGB_DH::OnStart() {
    AT_IssueTask::OnStart();
    // Without the click area the error is logged and the rest of the task still runs, but no tap
    // is bound to OpenTent.
    if (::ElementContent* tent = eleContent_zhangpang2.Get())
        tent->AddL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_YGB_DH::OpenTent));
    else
        engine::Log::Error("AT_IssueTask_YGB_DH: 没有设置帐篷点击区域");
}

void AT_IssueTask_YGB_DH::OpenTent() {
    // The city's manager records the opening for the guide.
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(TC_Game2_ZhangPeng2_DH::kGameID);
}

void AT_IssueTask_YGB_DH::TriggerTask() {
    AT_IssueTask::TriggerTask();
    if (TC_Game2_ZhangPeng2_DH* tent = tC_Game1_ZhangPeng2_DH.Get()) tent->SetCandleActive(true);
}

void AT_IssueTask_YGB_DH::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    if (TC_Game2_ZhangPeng2_DH* tent = tC_Game1_ZhangPeng2_DH.Get()) tent->SetCandleActive(false);
}

void AT_IssueTask_YGB_DH::CompleteTask(engine::Vec3 position) {
    // A completion the base ignores (the task already failed) must not lock
    // the tent: no souvenir would ever unlock it again.
    const bool wasOver = IsTaskOver();
    AT_IssueTask::CompleteTask(position);
    // On a first completion wasOver is false and the close is locked below; on a repeat it is true
    // and the tent is left as it is.
    if (wasOver) return;
    if (TC_Game2_ZhangPeng2_DH* tent = tC_Game1_ZhangPeng2_DH.Get()) tent->SetCloseActive(false);
}

void AT_IssueTask_YGB_DH::TaskGot() {
    AT_IssueTask::TaskGot();
    if (TC_Game2_ZhangPeng2_DH* tent = tC_Game1_ZhangPeng2_DH.Get()) tent->SetCloseActive(true);
}

QV_COMPONENT(AT_IssueTask_YGB_DH);
