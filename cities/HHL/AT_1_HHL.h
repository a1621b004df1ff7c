#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The rotating rings (slot 1): the scene opens panel 1 (OpenGame); the
// giver's acceptance wires its button to the ring window, and the slot's
// time-out fails the game there.
class AT_1_HHL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_1_HHL>& f);

    static constexpr int kGameID = 1;

    void TriggerTask() override;
    void TaskTimeOut() override;
    void OpenGame();

    engine::Handle<BaseGamePanel> tc;
};
