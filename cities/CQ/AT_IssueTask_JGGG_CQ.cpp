/*
 * Leads from a closed window to the hotpot panel. OpenDoor reveals the giver, the granted tap
 * prepares the tips bar and the panel, and a replay of the request then opens the panel for as
 * long as isTriggerTask is set. Completion and failure both clear that flag.
 */
#include "cities/CQ/AT_IssueTask_JGGG_CQ.h"

#include "cities/CQ/Game1_JGGG_Tips_CQ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteTweens.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_JGGG_CQ::Describe(engine::Fields<AT_IssueTask_JGGG_CQ>& f) {
    using T = AT_IssueTask_JGGG_CQ;
    f.Base<AT_IssueTask>();
    f.Field("game1_JGGG_Manager_CQ", &T::game1_JGGG_Manager_CQ);
    f.Field("game1_JGGG_Tips_CQ", &T::game1_JGGG_Tips_CQ);
    f.Field("chuanghu1guan", &T::chuanghu1guan);
    f.Field("trigger", &T::trigger);
    f.Method("OpenDoor", &T::OpenDoor);
}

// A missing tips bar or panel is logged and the other steps still run, so the flag is set in
// either case.
void AT_IssueTask_JGGG_CQ::OnTriggerGranted() {
    if (Game1_JGGG_Tips_CQ* tips = game1_JGGG_Tips_CQ.Get())
        tips->InitInfo();
    else
        engine::Log::Error("AT_IssueTask_JGGG_CQ: 没有设置提示栏");
    isTriggerTask = true;
    // The hotpot draws its targets once per visit, at this tap.
    if (BaseGamePanel* panel = game1_JGGG_Manager_CQ.Get())
        panel->OnTaskArmed(*this);
    else
        engine::Log::Error("AT_IssueTask_JGGG_CQ: 没有设置火锅面板");
}

void AT_IssueTask_JGGG_CQ::BeforeReplayChat(ATTriggerChatModel& /*bubble*/) {
    // Once the task has ended, a replay no longer opens the panel.
    if (!isTriggerTask) return;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void AT_IssueTask_JGGG_CQ::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    isTriggerTask = false;
}

void AT_IssueTask_JGGG_CQ::TaskManualFail() {
    AT_TaskBase::TaskManualFail();
    isTriggerTask = false;
}

void AT_IssueTask_JGGG_CQ::OpenDoor() {
    if (engine::SpriteRenderer* window = chuanghu1guan.Get()) {
        // The fade stops at alpha 0.01 and leaves the window's node in place, so its tap box has
        // to be switched off separately or it could go on taking taps.
        engine::tween::FadeSprite(window, 0.01f, 0.2f);
        if (auto* content = window->GetNode()->GetComponent<::ElementContent>())
            content->SetBoxState(false);
    }
    nodesteps::SetShown(trigger, true);
}

QV_COMPONENT(AT_IssueTask_JGGG_CQ);
