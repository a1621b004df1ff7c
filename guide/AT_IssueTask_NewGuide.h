#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_IssueTask.h"

// What the two tutorial tasks share: a giver whose tap needs no bar slot, a
// panel that triggers and completes the task, and a reward taken through the
// guide that pays gold, sets the task's guide flag and closes the panel.
// `baseIdx` is 0 for the first task (game 0) and 1 for the second.
class AT_IssueTask_NewGuide : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_NewGuide>& f);

    static constexpr float kTriggerChatSeconds = 6;
    static constexpr float kFirstTaskReplaySeconds = 2;

    // The giver is done; the guide's nav takes the task at its end. Without a
    // guide the task stays untaken.
    void CompleteTask(engine::Vec3 position) override;
    // Pays getMoney, sets the task's flag and closes the panel. Once only.
    void TaskGot() override;

    int getMoney = 0;
    // Remembered when the panel's trigger button starts the task.
    engine::Handle<BaseGamePanel> tc_comp;

protected:
    explicit AT_IssueTask_NewGuide(int baseIdx) : baseIdx_(baseIdx) {}
    // Taps the giver as the player would, then remembers the panel.
    void TriggerGameFrom(BaseGamePanel* panel);
    // No bar slot is asked for: no trigger limit, no refusal.
    bool ClaimTriggerSlot() override { return true; }
    void BeforeTriggerChat(ATTriggerChatModel& bubble) override;
    // The first task replays briskly; the second keeps its first pace.
    void BeforeReplayChat(ATTriggerChatModel& bubble) override;

private:
    bool IsFirst() const { return baseIdx_ == 0; }

    int baseIdx_;
};
