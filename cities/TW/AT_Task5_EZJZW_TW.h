#pragma once

#include "cities/TW/AT_Task6_OXJYD_TW.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_PanelGameTask.h"

// Slot 5: once the giver has granted the task, the element ele opens the
// digit lock (gameID 3); the win or giving up switches it off. Its souvenir
// reveals piece 1 of the slot-6 puzzle.
class AT_Task5_EZJZW_TW : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_Task5_EZJZW_TW>& f);

    static constexpr int kSlot = 5;
    static constexpr int kGameID = 3;
    static constexpr int kPiece = 1;

    void EnterScene();
    void CloseOpenTC();
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    // The base time-out (the panel closes), and the opener off.
    void TaskTimeOut() override;
    void TaskGot() override;

    engine::Handle<::ElementContent> ele;
    engine::Handle<AT_Task6_OXJYD_TW> paixu;

protected:
    // The grant binds the opener (a refused tap leaves it dead).
    void OnArmed() override;
};
