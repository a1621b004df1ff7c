/*
 * Ties a door and a game panel to a task that can be solved inside that panel. EnterTC does not
 * ask whether the task was granted, so the door works from the start. _isTaskCompleted, set here,
 * and isTaskGet together decide whether the panel may close.
 */
#include "cities/SZ/SZ_AT07.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void SZ_AT07::Describe(engine::Fields<SZ_AT07>& f) {
    using T = SZ_AT07;
    f.Base<AT_PanelGameTask>();
    f.Field("DoorCliclElementContent", &T::DoorCliclElementContent);
    // The content's name Tc07 fills gamePanel, a member inherited from the base class.
    f.Field("Tc07", &T::gamePanel);
    f.Field("currectVlaue", &T::currectVlaue);
}

SZ_AT07::SZ_AT07() {
    // Done and the souvenir not taken: panel 7 stays shut, as long as it waits.
    refusedSouvenir = RefusedSouvenir::Holds;
}

void SZ_AT07::OnCreate() {
    AT_PanelGameTask::OnCreate();
    _isTaskCompleted = false;
    if (::ElementContent* door = DoorCliclElementContent.Get())
        door->SetL_ClickAction(engine::Action::Bind(this, &SZ_AT07::EnterTC));
}

void SZ_AT07::EnterTC() {
    if (BaseGamePanel* panel = GamePanel()) panel->AttachTask(*this);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

bool SZ_AT07::ClaimTriggerSlot() {
    engine::Log::Info("1");
    // The base class alone decides; the answer is passed on unchanged between two log lines.
    const bool granted = AT_PanelGameTask::ClaimTriggerSlot();
    engine::Log::Info(granted ? "2" : "3");
    return granted;
}

void SZ_AT07::BeforeReplayChat(ATTriggerChatModel& /*bubble*/) {
    engine::Log::Info("4");
}

void SZ_AT07::CompleteTask(engine::Vec3 position) {
    // Read before the base call, which may end the task. A completion after a time-out then leaves
    // _isTaskCompleted false, so the panel can still be closed.
    const bool took = !IsTaskOver();
    AT_PanelGameTask::CompleteTask(position);
    if (took) _isTaskCompleted = true;
}

QV_COMPONENT(SZ_AT07);
