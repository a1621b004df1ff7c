/*
 * Ties the path panel to the giver's task: the panel is armed when the slot is granted and opened
 * once the trigger chat is over. Time-outs and giving up are passed on to it. Panel and level
 * manager are both checked for null, so a missing one skips its step.
 */
#include "cities/SZ/SZ_AT03.h"

#include "cities/SZ/SZSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void SZ_AT03::Describe(engine::Fields<SZ_AT03>& f) {
    f.Base<AT_IssueTask>();
    f.Field("Tc03", &SZ_AT03::Tc03);
}

void SZ_AT03::OnTriggerGranted() {
    if (BaseGamePanel* panel = Tc03.Get())
        panel->OnTaskArmed(*this);
    else
        engine::Log::Error("SZ_AT03: 没有设置路径面板");
}

void SZ_AT03::AfterTriggerChat(ATTriggerChatModel* /*bubble*/) {
    EnterPanel();
}

void SZ_AT03::BeforeReplayChat(ATTriggerChatModel& /*bubble*/) {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void SZ_AT03::EnterPanel() {
    // An ended task must not open the panel.
    if (IsTaskOver()) return;
    // Attached before opening, so the panel has its task when it shows.
    if (BaseGamePanel* panel = Tc03.Get()) panel->AttachTask(*this);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void SZ_AT03::TaskFailureDotings() {
    szsteps::LoseAndRestart(*this, kFailTextID, engine::Guard(this, [this] {
        if (BaseGamePanel* panel = Tc03.Get()) panel->CloseWindow();
    }));
}

void SZ_AT03::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    if (BaseGamePanel* panel = Tc03.Get()) panel->OnTaskTimeOut();
}

void SZ_AT03::InitTriggerShow() {
    AT_TriggerElement* giver = triggerEle.Get();
    if (!giver) return;
    // Set both ways: without the souvenir of kUnlockSlot the giver is hidden, not merely left as
    // it was.
    giver->GetNode()->SetActive(szsteps::SouvenirTaken(kUnlockSlot));
}

QV_COMPONENT(SZ_AT03);
