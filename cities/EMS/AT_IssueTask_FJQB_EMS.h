#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

// The hidden compartment, a task without a giver: its scene element opens
// the bead puzzle (gameID 1); solving it slides the compartment open over
// the souvenir. Once the souvenir is taken, the switch beside the
// compartment opens and closes it.
class AT_IssueTask_FJQB_EMS : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_IssueTask_FJQB_EMS>& f);

    static constexpr int kGameID = 1;
    static constexpr float kOpenHeight = 0.6f;
    static constexpr float kSlideSeconds = 0.3f;

    void OnStart() override;
    void InitTask() override;
    void TaskGot() override;

    // The compartment shown and slid open; the panel's element hidden.
    void OpenDarkLattice();
    void MoveLattice(bool isUP);
    // The puzzle is solved (the bar hears of the task only when the souvenir
    // is taken).
    using AT_TaskBase::CompleteTask;
    void CompleteTask();

    engine::Handle<::ElementContent> elementContent;  // opens the panel
    engine::Handle<engine::Node> lattice;  // the sliding part; its parent is the compartment
    engine::Handle<::ElementContent> latticeSwitch;
    bool isComplete = true;  // false while the slot is unfinished in this visit
    bool isOpen = false;
    bool isTaskOver = false;  // the puzzle is solved

private:
    void ClickElement();
    void ToggleLattice() { MoveLattice(!isOpen); }
    void SetSwitchBox(bool on);
};
